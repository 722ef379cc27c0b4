/*
 * Wires a window's close buttons at start to UserInfo::CloseWindow, passing the window's own rect.
 */
#include "road/WindowCloser.h"

#include <string_view>

#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace gb {

void WindowCloser::start() {
    for (const char* path : {"Panel/Close", kCornerClose}) {
        GameObject* close = gameObject().find(path);
        Button* button = close ? close->getComponent<Button>() : nullptr;
        if (!button) {
            // The corner button is optional, so only a missing main button is logged; string_view
            // compares the text, where two char pointers would compare addresses.
            if (std::string_view(path) != kCornerClose)
                Log::error("window " + gameObject().name() + " has no close button");
            continue;
        }
        button->onClick().addListener(*this, [this] {
            if (RectTransform* rect = rectTransform()) UserInfo::CloseWindow(*rect);
        });
    }
}

}  // namespace gb
