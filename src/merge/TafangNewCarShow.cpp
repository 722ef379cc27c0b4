/*
 * Presents a car for a limited time: Show fills in the picture, level and name and starts the
 * countdown, which update runs down before closing the panel. A click on the panel's own button
 * closes it sooner. The rays turn for as long as updates arrive.
 */
#include "merge/TafangNewCarShow.h"

#include <algorithm>
#include <array>

#include "core/CarArt.h"
#include "core/GetLanguage.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr int kTiers = 4;
constexpr float kShownPopScale = 0.5f;
constexpr float kShownPopTime = 0.4f;
constexpr float kRaysTurn = 12;  // degrees a second

}  // namespace

// Each family covers four consecutive ids, so the order of both tables matters. Car 6 becomes
// index 5: 5 / 4 = 1 is the buggy and 5 % 4 = 1 is tier "II". Ids outside the range are clamped to
// the first or last car, and the family index stops at the last entry.
std::string TafangNewCarShow::CarName(int carID) {
    static constexpr std::array<std::pair<TextKey, const char*>, 5> kFamilies{{{TextKey::carJeep, "吉普"},
                                                                               {TextKey::carBuggy, "越野车"},
                                                                               {TextKey::carTank, "坦克"},
                                                                               {TextKey::carHover, "悬浮车"},
                                                                               {TextKey::carFortress, "堡垒"}}};
    static constexpr std::array<const char*, kTiers> kTierNames{"I", "II", "III", "IV"};
    const int id = std::clamp(carID, 1, CarArt::kCarCount) - 1;
    const auto& [family, chinese] = kFamilies[static_cast<size_t>(std::min(id / kTiers, 4))];
    return GetLanguage::Format(TextKey::mergeCarName, "{0}{1}型",
                               {GetLanguage::Text(family, chinese), kTierNames[static_cast<size_t>(id % kTiers)]});
}

void TafangNewCarShow::awake() {
    if (auto* button = getComponent<Button>()) button->onClick().addListener(*this, [this] { close(); });
}

void TafangNewCarShow::Show(int carID) {
    mCarID = carID;
    // Showing another car while the panel is open restarts the full time.
    mLeft = kShowSeconds;
    if (CarImage) {
        CarImage->setSprite(UserInfo::GetCarSprite(std::to_string(carID)));
        Transform& car = CarImage->transform();
        // A pop still running from an earlier call would fight the new one over the scale, so it
        // is stopped first.
        Tweens::killAll(car.gameObject());
        car.setLocalScale(kShownPopScale);
        // OutBack swells slightly past full size before settling at 1.
        Tweens::localScale(car, {1, 1}, kShownPopTime).setEase(Ease::OutBack);
    }
    if (LevelText) LevelText->setText(std::to_string(carID));
    if (NameText) NameText->setText(CarName(carID));
}

void TafangNewCarShow::update(float dt) {
    if (Rays) Rays->setLocalRotation(Rays->localRotation() + kRaysTurn * dt);
    mLeft -= dt;
    if (mLeft <= 0) close();
}

}  // namespace gb
