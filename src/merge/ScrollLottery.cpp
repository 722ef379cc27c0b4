/*
 * Runs a reel that slows down, stops on a cell and offers that cell's skill. Restart resets the
 * state; update then calls Spin while speed is above lastSpeed and Settle afterwards, until Land
 * sets mStopped and update does nothing more. The strip is moved in world units, whereas the end
 * of a pitch is tested on its anchored position.
 */
#include "merge/ScrollLottery.h"

#include <algorithm>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "merge/Skill.h"
#include "merge/SkillItem.h"

namespace gb {

void ScrollLottery::awake() {
    if (!audioSource) audioSource = getComponent<AudioSource>();
}

void ScrollLottery::Restart() {
    speed = kStartSpeed;
    mStopped = false;
    mFading = false;
    if (move) move->setAnchoredPosition({0, 0});
    if (skillInfoText) skillInfoText->setText("");
    if (!audioSource) return;
    // Fades left from an earlier stop are ended first, or they would go on pulling the volume and
    // pitch set below towards 0.
    mPitchFade.kill();
    mVolumeFade.kill();
    const SoundManager* sounds = GameInst<SoundManager>::Inst();
    audioSource->setVolume(sounds ? sounds->soundVolume() : 1);
    audioSource->setPitch(speed / 20);
    audioSource->play();
}

void ScrollLottery::update(float dt) {
    if (mStopped || !move) return;
    if (speed > lastSpeed)
        Spin(dt);
    else
        Settle(dt);
}

void ScrollLottery::Spin(float dt) {
    // From 30, losing 10 per second, the speed reaches 1 after 2.9 seconds; the clamp to lastSpeed
    // makes the next update choose Settle.
    speed = std::max(lastSpeed, speed - kDeceleration * dt);
    move->translate({0, -speed * dt}, Space::World);
    if (move->anchoredPosition().y < -kCellPitch) Wrap();
    if (audioSource) audioSource->setPitch(speed / 20);
}

void ScrollLottery::Settle(float dt) {
    if (move->anchoredPosition().y <= -kCellPitch) {
        Land();
        return;
    }
    move->translate({0, -speed * dt}, Space::World);
    if (mFading || !audioSource) return;
    mFading = true;
    AudioSource& source = *audioSource;
    mPitchFade = Tweens::pitchTo(
        source, [&source] { return source.pitch(); }, 0, 1, [&source](float v) { source.setPitch(v); });
    mVolumeFade = Tweens::floatTo(
        source, [&source] { return source.volume(); }, 0, 1, [&source](float v) { source.setVolume(v); });
}

void ScrollLottery::Wrap() {
    GameObject& strip = move->gameObject();
    // With cells A, B, C the order becomes C, A, B, so once the strip is back at 0, A stands where
    // it had slid to. The layout call below places the cells in their new slots at once.
    if (GameObject* below = strip.child(2)) below->setAsFirstSibling();
    move->setAnchoredPosition({0, 0});
    if (auto* layout = strip.getComponent<LayoutGroup>()) layout->layout();
}

void ScrollLottery::Land() {
    mStopped = true;
    move->setAnchoredPosition({0, -kCellPitch});
    GameObject* first = move->gameObject().child(0);
    const SkillItem* item = first ? first->getComponent<SkillItem>() : nullptr;
    if (!item) {
        Log::warning("ScrollLottery: the reel stopped without a skill cell on top");
        return;
    }
    const Skill& skills = DataInst<Skill>::Inst();
    // The same id names different skills in the two tables: 4 is AllAttactBullet in allSkills and
    // Crit in carSkills.
    const auto& table = isLeveleUp ? skills.allSkills : skills.carSkills;
    const auto entry = table.find(item->skillID);
    if (skillInfoText) skillInfoText->setText(entry != table.end() ? Skill::Info(entry->second) : "");
    if (auto* button = first->getComponent<Button>()) button->setInteractable(true);
}

}  // namespace gb
