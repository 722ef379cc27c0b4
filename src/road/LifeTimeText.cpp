/*
 * Copies the refill timer to a label once per frame, in lateUpdate, after the counter's update has
 * moved it. While lives are missing, the shown text is also stored in InitScript for other
 * readers.
 */
#include "road/LifeTimeText.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "road/InitScript.h"

namespace gb {

void LifeTimeText::lateUpdate(float /*dt*/) {
    Text* text = getComponent<Text>();
    if (!text) return;
    const bool missing = InitScript::Lifes() < InitScript::CapOfLife();
    text->setEnabled(missing);
    if (!missing) {
        text->setText("");
        return;
    }
    text->setText(Format(InitScript::RestLifeTimer()));
    InitScript::setTimeForReps(text->text());
}

// Rounds down: 125.7 gives 2 minutes and 5 seconds, "02:05".
std::string LifeTimeText::Format(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(seconds - 60.0f * static_cast<float>(minutes)));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, rest);
    return buffer;
}

}  // namespace gb
