#pragma once

namespace gb {

class Resources;

// The skill icons drawn from shapes: "Atals/AllSkill" holds the mode-wide skills and "Atals/CarSkill" the
// per-car skills, each under the icon name of its Skill entry. A badge in the skill's colour carries a
// symbol of what it raises.
class SkillArt {
public:
    static void registerAtlases(Resources& resources);
};

}  // namespace gb
