/*
 * Carries the shared endings of the revive windows. ClickMovie() requests a video and AdSuccess()
 * turns its reward into a revive, while Resolve() lets just the first of Revive() and GiveUp()
 * take effect.
 */
#include "road/ReviveWindow.h"

#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "road/RoadRun.h"
#include "road/RunEnd.h"
#include "services/AdsTest.h"

namespace gb {

void ReviveWindow::ClickMovie() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    const RunNumbers* numbers = RoadRun::Numbers();
    if (mResolved || watching() || (numbers && numbers->movieRelifeCount <= 0)) return;
    // Set before the request, because AdSuccess() ignores a reward while this flag is down.
    mWatching = true;
    AdsTest::Watch(kPlacement);
}

bool ReviveWindow::watching() const {
    const AdsTest* ads = GameInst<AdsTest>::Inst();
    // The flag alone is not enough: it stays up when a video ends without a reward, and the
    // countdown must then go on.
    return mWatching && ads && ads->isPlaying();
}

void ReviveWindow::AdSuccess() {
    if (!mWatching || mResolved) return;
    mWatching = false;
    if (RunNumbers* numbers = RoadRun::Numbers()) numbers->movieRelifeCount -= 1;
    Revive();
}

bool ReviveWindow::Resolve() {
    if (mResolved) return false;
    mResolved = true;
    return true;
}

void ReviveWindow::Revive() {
    if (!Resolve()) return;
    if (SoundManager* sound = GameInst<SoundManager>::Inst()) sound->StopBulletSound();
    RoadRun::Revive();
    GameObject::destroy(&gameObject());
}

void ReviveWindow::GiveUp() {
    if (!Resolve()) return;
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    RunEnd::GiveUp();
    GameObject::destroy(&gameObject());
}

}  // namespace gb
