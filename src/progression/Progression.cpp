#include "progression/Progression.h"

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "progression/AchievementWindowBuilder.h"
#include "progression/LocalTimeServer.h"
#include "progression/NetworkTime.h"
#include "progression/Purchaser.h"
#include "progression/SignWindowBuilder.h"
#include "progression/StoreWindowBuilder.h"

namespace gb {
namespace {

// The time service host: GB_TIME_HOST when set (empty: none), else a local service started once per process.
void configureTimeHost() {
    if (NetworkTime::host()) return;
    if (const char* configured = std::getenv("GB_TIME_HOST")) {
        NetworkTime::setHost(std::string(configured));
        return;
    }
    static const std::unique_ptr<LocalTimeServer> local = std::make_unique<LocalTimeServer>();
    NetworkTime::setHost(local->url());
    if (!local->url().empty()) Log::info("the local time service answers at " + local->url());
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
