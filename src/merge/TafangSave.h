#pragma once

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "merge/Door.h"

namespace gb {

class StoredSettings;
class TafangUIManager;

// The merge mode's save: money, diamonds, experience, level, the slot layout, the ad-won boxes and the exit date
// written in one transaction, so a process killed while saving keeps either the last save or the new one whole.
// Each save is logged with its digest before it is written, so a stored save can be matched to the one made.
class TafangSave {
public:
    // The values one save writes.
    struct Values {
        std::string money;
        std::string diamond;
        std::string exp;
        int level = 1;
        std::string doors;
        int flyBoxes = 0;
    };

    // Keeps the slot layout while every slot is alive, for a save made while the scene is torn down.
    void Remember(const std::vector<Handle<Door>>& doors);
    // Writes the manager's state; the exit date only moves forward (a clock set back keeps the later one).
    void Save(StoredSettings& store, TafangUIManager& manager);

    // A short hex text telling saves apart by money, diamonds, experience, slot layout and ad-won boxes. The
    // level is left out: a level-up stores it at once, ahead of the next save.
    static std::string Digest(const Values& values);

private:
    std::string mDoorData;
};

}  // namespace gb
