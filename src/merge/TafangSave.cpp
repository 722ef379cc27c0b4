/*
 * Collects the merge mode's state from the manager and writes it to the settings as one group.
 * Save first refreshes the remembered slot layout, then gathers the values, logs their digest and
 * stores them.
 */
#include "merge/TafangSave.h"

#include <cstdint>
#include <cstdio>

#include "core/StoredDate.h"
#include "core/UserInfo.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "engine/StoredWriteGroup.h"
#include "merge/DoorData.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangSave::Remember(const std::vector<Handle<Door>>& doors) {
    // If any slot is already gone, mDoorData keeps the last complete layout, and Save writes that
    // one instead of a partial one.
    if (DoorData::AllAlive(doors)) DoorData::Build(doors, mDoorData);
}

void TafangSave::Save(StoredSettings& store, TafangUIManager& manager) {
    Remember(manager.doors);
    const DateTime now = Engine::current().clock().now();
    const Values values{manager.money(), manager.diamond(), manager.exp(),
                        manager.expLV(), mDoorData,         manager.timers().flyBoxCount()};
    Log::info("TafangSave: writing save " + Digest(values) + " at level " + std::to_string(values.level));
    // Must be open before the first write and live until the function ends, so that the exit date
    // belongs to the same group.
    StoredWriteGroup group(store);
    store.setString(UserInfo::MYCOIN, values.money);
    store.setString(UserInfo::MYDIAMOND, values.diamond);
    store.setString(UserInfo::EXP, values.exp);
    store.setInt(UserInfo::EXPLV, values.level);
    store.setString(UserInfo::DOORDATA, values.doors);
    store.setInt(UserInfo::FLYBOXCOUNT, values.flyBoxes);
    if (manager.timers().ExitDateMovesTo(now)) StoredDate::write(UserInfo::DateOfExit, now);
}

std::string TafangSave::Digest(const Values& values) {
    // 64-bit FNV-1a over the fields, each ended by a zero byte so that no two splits of one text agree.
    std::uint64_t hash = 14695981039346656037ull;
    const std::string flyBoxes = std::to_string(values.flyBoxes);
    for (const std::string* field : {&values.money, &values.diamond, &values.exp, &values.doors, &flyBoxes}) {
        for (const char c : *field) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        // XOR with a zero byte changes nothing, so only the multiplication remains. It separates
        // "1", "23" from "12", "3".
        hash *= 1099511628211ull;
    }
    // Room for 16 hex digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace gb
