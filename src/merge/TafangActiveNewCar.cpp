/*
 * Runs the panel shown for a newly reached car. onShow fills in the pictures, rewards and a hidden
 * skill reel, the "GetSkill" message reveals the reel, the first tap on a cell saves the skill and
 * uncovers the rewards, and a button then pays them once or twice over. The car is taken from
 * TafangActiveNewCarData::newCarID, which must be set before the panel shows. During the tutorial
 * the same steps also move the highlight and advance the study index.
 */
#include "merge/TafangActiveNewCar.h"

#include <numeric>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "merge/FadeGroup.h"
#include "merge/ScrollLottery.h"
#include "merge/Skill.h"
#include "merge/SkillDraw.h"
#include "merge/TafangActiveNewCarData.h"
#include "merge/TafangButton.h"
#include "merge/TafangStudy.h"
#include "merge/TafangUIManager.h"
#include "services/AdsTest.h"

namespace gb {
namespace {

constexpr float kReelFade = 1;
constexpr int kMergeStep = 1;
constexpr int kLastMergeStep = 5;

int studyIndex() {
    TafangUIManager* m = GameInst<TafangUIManager>::Inst();
    return m ? m->studyIndex() : 0;
}

// Without a controller both indexes are 0, so neither the test for the merge step nor "current
// before end" holds, and the tutorial branches are skipped.
int endStudyIndex() {
    TafangUIManager* m = GameInst<TafangUIManager>::Inst();
    return m ? m->endStudyIndex : 0;
}

}  // namespace

const Sprite* TafangActiveNewCar::Icon(int skillID) {
    const auto& table = DataInst<Skill>::Inst().carSkills;
    const auto entry = table.find(skillID);
    // An unknown id gives no sprite. The first field of a skill's entry is its icon name.
    return entry != table.end() ? UserInfo::GetCarSkillSprite(entry->second[0]) : nullptr;
}

void TafangActiveNewCar::awake() {
    registerMessage("GetSkill", [this](std::string_view) { GetSkill(); });
    TafangButton::Bind(ClamDoubleButton.get(), *this, [this] { ClickDouble(); });
    TafangButton::Bind(ButtonOf(ClamButtonText.get()), *this, [this] { Claim(); });
}

void TafangActiveNewCar::onShow() {
    SoundManager::Play(SoundManager::AudioClips::activeCar);
    const int carID = TafangActiveNewCarData::newCarID;
    TafangStudy* study = TafangStudy::Current();
    if (studyIndex() == kMergeStep && study && window) {
        study->Highlight(*window, nullptr);
        study->HideHand();
    }
    Pause();
    ShowRewards(std::to_string(carID), CoinRewardText.get(), DiamondRewardText.get());
    // Both old pictures show the level below, as two equal cars make the next: for car 7, two of
    // car 6.
    if (OldCarImage01) OldCarImage01->setSprite(UserInfo::GetCarSprite(std::to_string(carID - 1)));
    if (OldCarImage02) OldCarImage02->setSprite(UserInfo::GetCarSprite(std::to_string(carID - 1)));
    if (NewCarImage) NewCarImage->setSprite(UserInfo::GetCarSprite(std::to_string(carID)));
    if (Skills) {
        // Set to clear before hiding, so that GetSkill can fade the reel in from nothing.
        if (auto* fade = Skills->getComponent<FadeGroup>()) fade->setAlpha(0);
        Skills->gameObject().setActive(false);
    }
    if (SkillReward) SkillReward->gameObject().setActive(false);
    HideRewards(Rewards.get());
    mPicked = false;
    std::vector<int> ids(DataInst<Skill>::Inst().carSkills.size());
    // Offers ids 1 to the table's size, so the table must number its skills from 1 without gaps.
    // No fillers are passed, so fewer than nine skills leave cells without an id.
    std::iota(ids.begin(), ids.end(), 1);
    FillReel(skills, SkillDraw::Nine(ids, {}, Engine::current().random()), Icon, [this](int id) { Pick(id); });
    if (auto* animator = getComponent<Animator>()) animator->play("Show");
    // Reaching this panel again at step 5 completes the tutorial by jumping straight to its end
    // index.
    if (studyIndex() == kLastMergeStep)
        if (TafangUIManager* m = GameInst<TafangUIManager>::Inst()) m->setStudyIndex(m->endStudyIndex);
}

void TafangActiveNewCar::GetSkill() {
    if (!Skills) return;
    Skills->gameObject().setActive(true);
    if (auto* fade = Skills->getComponent<FadeGroup>()) fade->fadeTo(1, kReelFade);
    if (auto* reel = Skills->getComponent<ScrollLottery>()) reel->Restart();
    TafangStudy* study = TafangStudy::Current();
    if (studyIndex() != kMergeStep || !study) return;
    if (RectTransform* reel = Skills->rectTransform()) study->Highlight(*reel, study->clickHand());
}

void TafangActiveNewCar::Pick(int skillID) {
    // Only the first tap counts; later ones must not replace the saved skill.
    if (mPicked) return;
    mPicked = true;
    DataInst<Skill>::Inst().SetCarSkill(TafangActiveNewCarData::newCarID, skillID);
    SoundManager::Play(SoundManager::AudioClips::getCarSkill);
    RevealSkill(Skills.get(), SkillReward.get(), Icon(skillID), SeletText.get(), Rewards.get());
    TafangStudy* study = TafangStudy::Current();
    if (studyIndex() < endStudyIndex() && study && ClamDoubleButton)
        if (RectTransform* button = ClamDoubleButton->rectTransform()) study->Highlight(*button, study->clickHand());
}

void TafangActiveNewCar::ClickDouble() {
    // Outside the merge step the button only starts the ad, and the double payment is left to
    // DoubleActiveCarRewardSuccess. In the merge step the player gets it without an ad.
    if (studyIndex() != kMergeStep) {
        AdsTest::WatchActiveCarAD();
        return;
    }
    FinishMergeStep();
    DoubleActiveCarRewardSuccess();
}

void TafangActiveNewCar::Claim() {
    PayRewards(1);
    FinishMergeStep();
}

void TafangActiveNewCar::DoubleActiveCarRewardSuccess() {
    PayRewards(2);
    FinishMergeStep();
}

void TafangActiveNewCar::FinishMergeStep() {
    // Advances only from step 1 to step 2, so the second call on the tutorial's double path
    // changes nothing.
    if (TafangUIManager* m = GameInst<TafangUIManager>::Inst(); m && m->studyIndex() == kMergeStep)
        m->setStudyIndex(kMergeStep + 1);
}

void TafangActiveNewCar::onApplicationQuit() {
    // Quitting before a choice saves skill 1, so the new car is not left without one.
    if (!mPicked) DataInst<Skill>::Inst().SetCarSkill(TafangActiveNewCarData::newCarID, 1);
}

}  // namespace gb
