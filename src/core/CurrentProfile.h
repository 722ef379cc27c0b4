#pragma once

#include "core/UserInfo.h"
#include "engine/Engine.h"

namespace gb {

// Short hands for the profile of the current engine: its stored settings and the player's data kept in them.
// Main thread only.
inline StoredSettings& settings() {
    return Engine::current().settings();
}

inline UserInfo& user() {
    return DataInst<UserInfo>::Inst();
}

}  // namespace gb
