#pragma once

#include "engine/Component.h"

namespace gb {

// A cell of a skill reel: the skill it grants when tapped.
class SkillItem : public Component {
public:
    int skillID = 0;
};

}  // namespace gb
