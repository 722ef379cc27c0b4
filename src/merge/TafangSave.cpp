#include "merge/TafangSave.h"

#include "core/StoredDate.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/StoredSettings.h"
#include "engine/StoredWriteGroup.h"
#include "merge/DoorData.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangSave::Remember(const std::vector<Handle<Door>>& doors) {
    if (DoorData::AllAlive(doors)) DoorData::Build(doors, mDoorData);
}

void TafangSave::Save(StoredSettings& store, TafangUIManager& manager) {
    Remember(manager.doors);
    manager.dateOfNow = Engine::current().clock().now();
    if (!manager.DateOfExit.empty())
        manager.dateOfExit = DateTime::parse(manager.DateOfExit).value_or(DateTime::minValue());
    StoredWriteGroup group(store);
    store.setString(UserInfo::MYCOIN, manager.money());
    store.setString(UserInfo::MYDIAMOND, manager.diamond());
    store.setString(UserInfo::EXP, manager.exp());
    store.setInt(UserInfo::EXPLV, manager.expLV());
    store.setString(UserInfo::DOORDATA, mDoorData);
    store.setInt(UserInfo::FLYBOXCOUNT, manager.flyBoxCount);
    if (manager.DateOfExit.empty() || manager.dateOfNow > manager.dateOfExit)
        StoredDate::write(UserInfo::DateOfExit, manager.dateOfNow);
}

}  // namespace gb
