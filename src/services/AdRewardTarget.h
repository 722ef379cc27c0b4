#pragma once

#include "services/ADS.h"

namespace gb {

// Implemented by a reward panel (a Panel) that offers a rewarded video. When the video of its placement has
// been watched, the ad manager calls AdSuccess() once on the open panel of that placement; a panel closed
// before the video ended is not called. AdSuccess runs the panel's success operation (OfflineSuccess,
// DoubleSpeedSuccess, ...), which grants the reward and closes the panel.
class AdRewardTarget {
public:
    virtual ~AdRewardTarget() = default;

    virtual ADS adPlacement() const = 0;
    virtual void AdSuccess() = 0;
};

}  // namespace gb
