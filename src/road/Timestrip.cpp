/*
 * Counts a power-up down frame by frame and, once the time is used up, ends it through RoadProps.
 */
#include "road/Timestrip.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "road/HeroManager.h"
#include "road/RoadProps.h"

namespace gb {

void Timestrip::Arm(float seconds) {
    mMaxTime = std::max(seconds, 0.0f);
    mCurTime = mMaxTime;
}

void Timestrip::setWidgets(Image* propImage, Text* doubleText, Image* timeStripImage) {
    mPropImage = propImage;
    mDoubleText = doubleText;
    mTimeStripImage = timeStripImage;
}

void Timestrip::update(float dt) {
    if (HeroManager::IsFrozen()) return;
    mCurTime -= dt;
    if (mCurTime <= 0) EndStrip();
    // With 2 of 8 seconds left the fill is 0.25; the test on mMaxTime avoids dividing by zero
    // after Arm(0).
    if (Image* fill = mTimeStripImage.get())
        fill->setFillAmount(mMaxTime > 0 ? std::max(mCurTime, 0.0f) / mMaxTime : 0);
}

void Timestrip::EndStrip() {
    gameObject().setActive(false);
    RoadProps::EndPowerUp(mCurPropType);
}

}  // namespace gb
