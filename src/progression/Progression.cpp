#include "progression/Progression.h"

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "progression/AchievementWindowBuilder.h"
#include "progression/NetworkTime.h"
#include "progression/Purchaser.h"
#include "progression/SignWindowBuilder.h"
#include "progression/StoreWindowBuilder.h"

namespace gb {
namespace {

// A time service for the process when GB_TIME_HOST is set (empty: none); otherwise the sign-in picks its source
// from the settings (SignTime).
void configureTimeHost() {
    if (NetworkTime::host()) return;
    if (const char* configured = std::getenv("GB_TIME_HOST")) NetworkTime::setHost(std::string(configured));
}

}  // namespace

void Progression::registerStoreContent(Engine& engine) {
    StoreWindowBuilder::registerTemplates(engine.resources());
    SignWindowBuilder::registerTemplates(engine.resources());
    AchievementWindowBuilder::registerTemplates(engine.resources());
    Purchaser::Ensure(engine.scenes());
    configureTimeHost();
}

}  // namespace gb
