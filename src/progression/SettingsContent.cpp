#include "progression/SettingsContent.h"

#include "progression/ChangeCarBuilder.h"
#include "progression/ProgressionArt.h"
#include "progression/SettingWindowBuilder.h"
#include "progression/UpgradeBuilder.h"

namespace gb {

void SettingsContent::registerTemplates(Resources& resources) {
    ProgressionArt::registerAtlases(resources);
    SettingWindowBuilder::registerTemplates(resources);
    UpgradeBuilder::registerTemplates(resources);
    ChangeCarBuilder::registerTemplates(resources);
}

}  // namespace gb
