/*
 * Runs one garage slot as a small state machine. setCarID compares the new id with the one held
 * and fills, empties, merges, opens or replaces; each of these paths refreshes both pictures and
 * the level text through ShowPicture. A merge that yields a new highest car is also stored in the
 * settings and announced by two panels. Recall is the way back for a car on the battle strip,
 * whose object goes to the pool.
 */
#include "merge/Door.h"

#include <algorithm>
#include <string>

#include "core/CarArt.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PoolManager.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "merge/MergePanels.h"
#include "merge/TafangDoorCar.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

constexpr const char* kEffectPool = "Cars";
constexpr float kMergedPopScale = 0.6f;  // the new car springs from this size past its own and back
constexpr float kMergedPopTime = 0.35f;

bool isBox(Door::DoorType type) {
    return type == Door::DoorType::BOX || type == Door::DoorType::FLYBOX;
}

bool isCarName(const std::string& name) {
    return !name.empty() && name != "0" &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

const Sprite* Door::Picture(const std::string& name) {
    if (name == "0") return nullptr;  // an empty slot shows no picture
    if (isCarName(name)) return UserInfo::GetCarSprite(name);
    return Engine::current().resources().sprite(kAtlas, name);
}

void Door::awake() {
    if (auto* button = getComponent<Button>()) button->onClick().addListener(*this, [this] { Recall(); });
}

void Door::setCarID(int value) {
    SoundManager::Play(SoundManager::AudioClips::changeCar, 0.5f);
    if (mCarID == 0 && value == 0) return;
    // With 5 in the slot, 0 empties it, 5 merges to 6 or opens a box, and 7 replaces the car. The
    // highest id given again fails the merge test and falls through to the last branch, which
    // leaves it as it is.
    if (mCarID == 0)
        Fill(value);
    else if (mCarID != 0 && value == 0)
        Clear();
    else if (value == mCarID && value < CarArt::kCarCount)
        MergeOrOpen(value);
    else if (mCarID != 0) {
        mCarID = value;
        ChangeSprite();
        AnimationEnd();
    }
}

void Door::Fill(int value) {
    mCarID = value;
    // A box appears only if curDoorType was set to a box type before the id; otherwise the slot
    // becomes a garage car.
    if (curDoorType == DoorType::FLYBOX) {
        ShowPicture("carBox02");
        times = 0;
    } else if (curDoorType == DoorType::BOX) {
        ShowPicture("carBox");
        times = 0;
    } else {
        curDoorType = DoorType::DoorCar;
        ShowPicture(std::to_string(value));
    }
    AnimationEnd();
}

void Door::Clear() {
    curDoorType = DoorType::None;
    mCarID = 0;
    ShowPicture("0");
}

void Door::MergeOrOpen(int value) {
    // Giving a closed box its own id again opens it: the car inside keeps its id and nothing
    // merges.
    if (isBox(curDoorType)) {
        curDoorType = DoorType::DoorCar;
        ChangeSprite();
        AnimationEnd();
        return;
    }
    // setCarID has checked that value is below kCarCount, so the new id stays in range.
    mCarID = value + 1;
    ChangeSprite();
    AnimationEnd();
    // Has to follow AnimationEnd, which sets the scale to 1 and would undo the pop's start at 0.6.
    PlayMerge();
    StoredSettings& settings = Engine::current().settings();
    // If 6 is the highest so far, joining two 5s stops here, while joining two 6s stores 7 and
    // opens the panels.
    if (settings.getInt(UserInfo::ACTIVECARID, 0) >= mCarID) return;
    settings.setInt(UserInfo::ACTIVECARID, mCarID);
    // The tutorial's merge step counts as done once its new-car window is up, even if the app is killed.
    if (auto* manager = GameInst<TafangUIManager>::Inst(); manager && manager->studyIndex() == 1)
        settings.setInt(UserInfo::STUDY, 2);
    MergePanels::openActiveNewCar(mCarID);
    MergePanels::openNewCarShow(mCarID);
}

void Door::PlayMerge() {
    Engine::current().pools().spawn(kEffectPool, kMergeBurstPath, &gameObject(), transform().position());
    if (!car) return;
    car->transform().setLocalScale(kMergedPopScale);
    Tweens::localScale(car->transform(), {1, 1}, kMergedPopTime).setEase(Ease::OutBack);
}

void Door::ChangeSprite() {
    ShowPicture(std::to_string(mCarID));
}

void Door::ShowPicture(const std::string& name) {
    const Sprite* sprite = Picture(name);
    for (Image* image : {car.get(), showCar.get()}) {
        if (!image) continue;
        image->setSprite(sprite);
        // Switched off without a sprite, so an empty slot draws no blank rectangle.
        image->setEnabled(sprite != nullptr);
    }
    if (levelText) levelText->setText(isCarName(name) ? name : "");
}

void Door::AnimationEnd() {
    if (!car) return;
    RectTransform* rect = car->rectTransform();
    if (!rect) return;
    // Puts a dragged picture back on its slot, at the size of the display picture and at full
    // scale.
    rect->setAnchoredPosition({0, 0});
    if (showCar && showCar->rectTransform()) rect->setSize(showCar->rectTransform()->size());
    rect->transform().setLocalScale(1.0f);
}

void Door::Recall() {
    if (!warCar) return;
    SoundManager::Play(SoundManager::AudioClips::outWarCar);
    // The object is returned to the pool while the handle still points to it; clearing the handle
    // makes a second tap do nothing.
    Engine::current().pools().despawn(warCar.get());
    warCar = nullptr;
    if (car) car->gameObject().setActive(true);
    curDoorType = DoorType::DoorCar;
    // mCarID has not been touched here, so the car's own picture comes back.
    ChangeSprite();
    auto* manager = GameInst<TafangUIManager>::Inst();
    // Without a manager the slot is still restored; only the count and the tutorial step are
    // skipped.
    if (!manager) return;
    manager->setWarCarCount(manager->warCarCount() - 1);
    if (manager->studyIndex() == 4) manager->setStudyIndex(5);
}

}  // namespace gb
