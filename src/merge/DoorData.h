#pragma once

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "merge/Door.h"

namespace gb {

// The slot layout text (DOORDATA): per slot in order, its type number, "_", its car id and ",".
class DoorData {
public:
    struct Entry {
        Door::DoorType type = Door::DoorType::None;
        int carID = 0;
    };

    // One entry per slot (at most slotCount). Boxes come back as plain garage cars. Entries that are not two
    // integers, name an unknown type or an id outside 0..20, or do not fit a slot are dropped with a log line:
    // their slot stays empty, every other entry is kept.
    static std::vector<Entry> Parse(const std::string& text, size_t slotCount);
    static std::string Build(const std::vector<Handle<Door>>& doors);
    // The same text written over `text`, reusing its storage.
    static void Build(const std::vector<Handle<Door>>& doors, std::string& text);
    static bool AllAlive(const std::vector<Handle<Door>>& doors);
};

}  // namespace gb
