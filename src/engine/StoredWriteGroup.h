#pragma once

#include "engine/StoredSettings.h"

namespace gb {

// Holds the writes made to the stored settings during its life and commits them together when it ends, so a
// process killed at any moment leaves either all of them or none. Groups nest: only the outermost commits.
class StoredWriteGroup {
public:
    explicit StoredWriteGroup(StoredSettings& settings) : mSettings(settings) { mSettings.beginGroup(); }
    ~StoredWriteGroup() { mSettings.endGroup(); }
    StoredWriteGroup(const StoredWriteGroup&) = delete;
    StoredWriteGroup& operator=(const StoredWriteGroup&) = delete;

private:
    StoredSettings& mSettings;
};

}  // namespace gb
