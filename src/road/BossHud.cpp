/*
 * Looks for the boss each frame until one is held, then drives the health bar and the blinking
 * warning. The search comes first in update(), so both widgets react in the same frame the boss is
 * found. Widgets and boss are kept as handles and checked for null on each use.
 */
#include "road/BossHud.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "road/AICar.h"
#include "road/HeroManager.h"

namespace gb {

void BossHud::setWidgets(GameObject* warning, GameObject* bar, Image* fill) {
    mWarning = warning;
    mBar = bar;
    mFill = fill;
}

bool BossHud::warningShown() const {
    const GameObject* warning = mWarning.get();
    return warning && warning->activeSelf();
}

void BossHud::start() {
    for (GameObject* widget : {mWarning.get(), mBar.get()})
        if (widget) widget->setActive(false);
}

// The boss comes with the run state BOSS; it is looked for only until found.
void BossHud::FindBoss() {
    if (mBoss || HeroManager::CurrentState() != HeroManager::GameState::BOSS) return;
    for (AICar* car : Engine::current().scenes().findObjectsOfType<AICar>())
        if (car->curEnemyType == AITYPE::BOSS) {
            // If this handle reads null later while the state is still BOSS, the search resumes,
            // and another boss starts the warning anew.
            mBoss = car;
            mWarningLeft = kWarningSeconds;
            return;
        }
}

void BossHud::update(float dt) {
    FindBoss();
    AICar* boss = mBoss.get();
    if (GameObject* bar = mBar.get()) bar->setActive(boss != nullptr);
    // A boss with a maxBlood of 0 or less shows an empty bar instead of dividing by it.
    if (Image* fill = mFill.get(); fill && boss)
        fill->setFillAmount(
            boss->maxBlood > 0 ? std::clamp(static_cast<float>(boss->curBlood()) / boss->maxBlood, 0.0f, 1.0f) : 0.0f);
    if (!HeroManager::IsFrozen()) mWarningLeft = std::max(0.0f, mWarningLeft - dt);
    // In each 0.4 second period the warning is on while more than 0.1 remains, so 0.3 on and 0.1
    // off.
    if (GameObject* warning = mWarning.get())
        warning->setActive(mWarningLeft > 0 && std::fmod(mWarningLeft, kBlinkPeriod) > kBlinkPeriod / 4);
}

}  // namespace gb
