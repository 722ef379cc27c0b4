#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "road/PropType.h"

namespace gb {

class Image;
class Text;

// A power-up's countdown strip in the head-up display (pool template "TimeStrip"): its fill runs down over
// maxTime seconds (frozen in PAUSE and RELIFE); at zero the strip hides and the power-up ends.
class Timestrip : public Component {
public:
    PropType curPropType() const { return mCurPropType; }
    void setCurPropType(PropType type) { mCurPropType = type; }
    float maxTime() const { return mMaxTime; }
    float curTime() const { return mCurTime; }
    // Re-arms the countdown: maxTime and curTime := seconds.
    void Arm(float seconds);

    Image* propImage() const { return mPropImage.get(); }
    Text* doubleText() const { return mDoubleText.get(); }
    Image* timeStripImage() const { return mTimeStripImage.get(); }
    void setWidgets(Image* propImage, Text* doubleText, Image* timeStripImage);

    // Hides the strip (kept for reuse) and ends its power-up.
    void EndStrip();

    void start() override { mCurTime = mMaxTime; }
    void update(float dt) override;

private:
    PropType mCurPropType = PropType::SPEEDUP;
    float mMaxTime = 1;
    float mCurTime = 1;
    Handle<Image> mPropImage;
    Handle<Text> mDoubleText;
    Handle<Image> mTimeStripImage;
};

}  // namespace gb
