/*
 * Offers the speed boost and closes once it is granted or declined. The reward callback and the
 * diamond purchase both end in DoubleSpeedSuccess, which switches the boost on in the controller;
 * declining only brings the music back to normal pitch.
 */
#include "merge/TafangSpeed.h"

#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "merge/TafangButton.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangSpeed::onInit(const std::any& /*data*/) {
    if (NeedDiamondText) NeedDiamondText->setText("X" + needDiamond);
    BindWatch(clamButton.get());
    TafangButton::Bind(clamDiamondButton.get(), *this, [this] { BuyWithDiamonds(); });
    TafangButton::Bind(ButtonOf(canelText.get()), *this, [this] { Cancel(); });
}

void TafangSpeed::BuyWithDiamonds() {
    TafangUIManager* manager = Manager();
    if (!manager) return;
    // The balance is tested before anything is spent; with too few diamonds the panel stays open
    // under the tip, so the other choices remain.
    if (!manager->IsCanBuyDiamond(needDiamond)) {
        manager->SetGameTip(TafangUIManager::TipInfo::NODIAMOND);
        return;
    }
    manager->SpendDiamond(needDiamond);
    DoubleSpeedSuccess();
}

void TafangSpeed::TweenMusicPitch(float to) {
    SoundManager* sound = GameInst<SoundManager>::Inst();
    if (AudioSource* music = sound ? sound->backGroundAudioSource() : nullptr)
        Tweens::pitchTo(
            *music, [music] { return music->pitch(); }, to, 1.0f, [music](float pitch) { music->setPitch(pitch); });
}

void TafangSpeed::Cancel() {
    TweenMusicPitch(1);
    close();
}

// Unlike Cancel, this leaves the music pitch alone.
void TafangSpeed::DoubleSpeedSuccess() {
    if (TafangUIManager* manager = Manager()) manager->setIsSpeed(true);
    close();
}

}  // namespace gb
