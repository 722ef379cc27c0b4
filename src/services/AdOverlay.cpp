/*
 * Runs a timed ad screen and reports its outcome once through finish, whichever of timeout, Close
 * or destruction comes first.
 */
#include "services/AdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace gb {

void AdOverlay::play(float seconds, Done done) {
    mRemaining = seconds;
    mDone = std::move(done);
    showRemaining();
}

void AdOverlay::Close() {
    finish(Outcome::Closed);
}

void AdOverlay::update(float dt) {
    if (!mDone) return;
    mRemaining -= dt;
    showRemaining();
    if (mRemaining <= 0) finish(Outcome::Watched);
}

void AdOverlay::onDestroy() {
    finish(Outcome::Closed);
}

void AdOverlay::showRemaining() {
    // Rounded up: 2.3 seconds left shows 3.
    if (Text* text = mCountdownText.get()) text->setText(std::to_string(static_cast<int>(std::ceil(mRemaining))));
}

void AdOverlay::finish(Outcome outcome) {
    if (!mDone) return;
    Done done = std::move(mDone);
    // Emptied before destroying and reporting: onDestroy calls finish again, and a moved-from
    // std::function is not guaranteed to be empty.
    mDone = nullptr;
    GameObject::destroy(&gameObject());
    done(outcome);
}

}  // namespace gb
