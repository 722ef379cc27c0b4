/*
 * Gives a button a single listener that plays the click and then runs the action; a null button is
 * only logged.
 */
#include "merge/TafangButton.h"

#include <utility>

#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"

namespace gb {

void TafangButton::Bind(Button* button, const Component& owner, std::function<void()> action) {
    if (!button) {
        Log::warning("TafangButton: a panel button is missing; tap ignored");
        return;
    }
    // Clears listeners added elsewhere too, not just those from Bind.
    button->onClick().removeAllListeners();
    button->onClick().addListener(owner, [action = std::move(action)] {
        SoundManager::Play(SoundManager::AudioClips::clickButton);
        action();
    });
}

}  // namespace gb
