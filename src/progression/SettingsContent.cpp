/*
 * Passes the given Resources on to the settings, upgrade and car-change builders, which register
 * their window templates there.
 */
#include "progression/SettingsContent.h"

#include "progression/ChangeCarBuilder.h"
#include "progression/SettingWindowBuilder.h"
#include "progression/UpgradeBuilder.h"

namespace gb {

void SettingsContent::registerTemplates(Resources& resources) {
    SettingWindowBuilder::registerTemplates(resources);
    UpgradeBuilder::registerTemplates(resources);
    ChangeCarBuilder::registerTemplates(resources);
}

}  // namespace gb
