#include "road/GOManager.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "road/BattleSound.h"
#include "road/HeroManager.h"

namespace gb {

void GOManager::Show(const char* caption) {
    if (auto* text = getComponent<Text>()) text->setText(caption);
}

void GOManager::PlayDaoshu3() {
    BattleSound::Play("daoshu3");
    Show("3");
}

void GOManager::PlayDaoshu2() {
    BattleSound::Play("daoshu2");
    Show("2");
}

void GOManager::PlayDaoshu1() {
    BattleSound::Play("daoshu1");
    Show("1");
}

void GOManager::PlayGo() {
    BattleSound::Play("go");
    Show("GO");
}

void GOManager::EndGo() {
    if (HeroManager* hero = HeroManager::Inst()) hero->Resume();
    GameObject* window = gameObject().parent();
    GameObject::destroy(window ? window : &gameObject());
}

// The countdown's timeline: a step a second, the window gone one step after "go".
void GOManager::update(float dt) {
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
