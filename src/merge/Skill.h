#pragma once

#include <array>
#include <map>
#include <string>

#include "core/DataInst.h"

namespace gb {

// The merge mode's skill registry (DataInst<Skill>::Inst()): the eleven mode-wide skills the shop sells and
// the level-up panel grants, and the ten per-car skills of the new-car panel. Granting a mode-wide skill
// raises a garage or strip limit or a derived stat of UserInfo, and its stored level; the tables are fixed.
class Skill {
public:
    using Entry = std::array<std::string, 2>;  // [0] icon name, [1] description

    int maxCarDoorCount = 15;  // garage-slot limit of skill 0
    int maxWarCar = 10;        // battle-strip limit of skill 1
    Entry AddTable{"AddTable", "创建一个战车工厂"};
    std::map<int, Entry> allSkills;  // ids 0..10
    std::map<int, Entry> carSkills;  // ids 1..10

    // The description of a registry entry in the loaded language (the key "skill" + icon name), its Chinese
    // text before a table is loaded.
    static std::string Info(const Entry& entry);

    // Applies one level of mode-wide skill skillID and stores its level raised by one (price unchanged). Skills
    // 0 and 1 at their limit apply nothing but still raise the level; an unknown id only raises the level.
    void SetALLSkill(int skillID);
    // Whether the skill has reached its limit; false for the skills without one and for unknown ids.
    bool isSkillMax(int skillID) const;
    // Gives the car of carID the per-car skill skillID (replacing any earlier one).
    void SetCarSkill(int carID, int skillID);

private:
    friend class DataInst<Skill>;
    Skill();

    // Raises the derived stat of UserInfo that the skill names by its step; other ids change nothing.
    static void RaiseStat(int skillID);
};

}  // namespace gb
