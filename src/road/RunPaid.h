#pragma once

#include "engine/Component.h"

namespace gb {

// Marks the head-up display of a run whose coins have been paid into the profile.
class RunPaid : public Component {};

}  // namespace gb
