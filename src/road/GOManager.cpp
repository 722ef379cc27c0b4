/*
 * Runs a start countdown by accumulating frame time and stepping through a switch, each step
 * playing a clip and setting this object's text if it has one. The last step hands control back to
 * the player car and destroys the window.
 */
#include "road/GOManager.h"

#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "road/HeroManager.h"

namespace gb {

void GOManager::Show(const std::string& caption) {
    if (auto* text = getComponent<Text>()) text->setText(caption);
}

void GOManager::PlayDaoshu3() {
    SoundManager::Play(SoundManager::AudioClips::daoshu3);
    Show("3");
}

void GOManager::PlayDaoshu2() {
    SoundManager::Play(SoundManager::AudioClips::daoshu2);
    Show("2");
}

void GOManager::PlayDaoshu1() {
    SoundManager::Play(SoundManager::AudioClips::daoshu1);
    Show("1");
}

void GOManager::PlayGo() {
    SoundManager::Play(SoundManager::AudioClips::go);
    Show(mGoCaption);
}

void GOManager::EndGo() {
    if (HeroManager* hero = HeroManager::Inst()) hero->Resume();
    GameObject* window = gameObject().parent();
    GameObject::destroy(window ? window : &gameObject());
}

// The countdown's timeline: a step a second, the window gone one step after "go".
void GOManager::update(float dt) {
    // The clock starts at 0, so "3" shows on the first update. Adding kStep instead of resetting
    // keeps the overshoot: with dt 0.016 the clock goes to -0.016, then 0.984.
    mClock -= dt;
    if (mClock > 0) return;
    mClock += kStep;
    switch (mStep++) {
        case 0:
            PlayDaoshu3();
            break;
        case 1:
            PlayDaoshu2();
            break;
        case 2:
            PlayDaoshu1();
            break;
        case 3:
            PlayGo();
            break;
        default:
            EndGo();
            break;
    }
}

}  // namespace gb
