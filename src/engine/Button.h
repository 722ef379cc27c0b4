#pragma once

#include "engine/Event.h"
#include "engine/PointerClickHandler.h"
#include "engine/Selectable.h"

namespace gb {

// Calls its listeners when tapped while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<>& onClick() { return mOnClick; }
    void onPointerClick(const PointerEventData& data) override;

private:
    Event<> mOnClick;
};

}  // namespace gb
