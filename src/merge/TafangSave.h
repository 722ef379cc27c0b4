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
class TafangSave {
public:
    // Keeps the slot layout while every slot is alive, for a save made while the scene is torn down.
    void Remember(const std::vector<Handle<Door>>& doors);
    // Writes the manager's state; the exit date only moves forward (a clock set back keeps the later one).
    void Save(StoredSettings& store, TafangUIManager& manager);

private:
    std::string mDoorData;
};

}  // namespace gb
