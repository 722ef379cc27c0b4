#pragma once

#include "engine/Handle.h"
#include "road/ReviveWindow.h"

namespace gb {

class Image;

// The simple revive window: a 5 s bar; a movie revive, a free continue, or giving up.
class Relife : public ReviveWindow {
public:
    Handle<Image> endRelifeImage;
    float times = 0;
    float relifeEndTime = 5;

    void ClickContinue();
    void ClickNext();

    void update(float dt) override;
};

}  // namespace gb
