#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace gb {

class RectTransform;
class Text;

// Keeps a currency icon just before an amount label and the pair centred where the label was placed, however
// long the amount's text is ("X5", "X1.2千"). Arranged after every frame's updates.
class CurrencyAmount : public Component {
public:
    static constexpr float kGap = 12;

    // The label and the icon, both children of this object's parent; the label's position now is the centre
    // of the pair.
    void setWidgets(Text* amount, RectTransform* icon);
    void arrange();

    void start() override { arrange(); }
    void lateUpdate(float /*dt*/) override { arrange(); }

private:
    Handle<Text> mAmount;
    Handle<RectTransform> mIcon;
    Vec2 mCentre;
};

}  // namespace gb
