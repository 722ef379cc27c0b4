#include "road/WindowCloser.h"

#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace gb {

void WindowCloser::start() {
    GameObject* close = gameObject().find("Panel/Close");
    Button* button = close ? close->getComponent<Button>() : nullptr;
    if (!button) {
        Log::error("window " + gameObject().name() + " has no close button");
        return;
    }
    button->onClick().addListener(*this, [this] {
        if (RectTransform* rect = rectTransform()) UserInfo::CloseWindow(*rect);
    });
}

}  // namespace gb
