/*
 * Takes a typed nickname through local checks, a lookup in the Gearbrawl table and a write, where
 * each request goes on in the callback of the one before: SetName, CheckUnique, Save, StoreAnswer.
 * mBusy is raised before a request and lowered in its callback, and SetName drops an edit that
 * comes meanwhile. OBJECTID steers the write: when it is empty Save creates a row, otherwise it
 * updates that row. A write kept by CloudPendingName ends later, through the settled event that
 * start subscribes to.
 */
#include "progression/RoadNickname.h"

#include <optional>
#include <string>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/LanguageText.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "progression/ForbiddenWords.h"
#include "road/MainUIManager.h"
#include "services/CloudError.h"
#include "services/CloudPendingName.h"
#include "services/CloudReply.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb {
namespace {

void refreshBadge() {
    if (MainUIManager* menu = MainUIManager::inst()) menu->SetTopUI();
}

}  // namespace

void RoadNickname::start() {
    mLastName = settings().getString(UserInfo::NAME);
    ShowAccepted();
    const auto kept = CloudPendingName::pending(settings());
    if (kept && kept->objectId == settings().getString(UserInfo::OBJECTID)) ShowPending(kept->name);
    CloudPendingName::settled().subscribe(*this, [this](const std::string& kept) {
        // NAME is read again because the answer may have changed it: if it equals the settled
        // name, the name was accepted, otherwise the write was refused. This needs NAME to be
        // stored before the event fires.
        mLastName = settings().getString(UserInfo::NAME);
        if (kept == mLastName) return ShowAccepted();
        Fail(Key::failedName);
    });
}

CloudTable* RoadNickname::cloud() {
    CloudTable* table = getComponent<CloudTable>();
    if (!table) Log::error("the settings window has no cloud client; the nickname is not sent");
    return table;
}

void RoadNickname::SetName(const std::string& typed) {
    if (mBusy) {
        Log::info("a nickname is being saved; \"" + typed + "\" waits for the next edit");
        return;
    }
    const std::string name = GameScore::CleanName(typed);
    if (name.empty()) return Fail(Key::failedNameNull);
    // An unchanged name needs no request only when its row exists and no write is kept. Without a
    // row the same name must go out again to create one.
    if (name == mLastName && !settings().getString(UserInfo::OBJECTID).empty() &&
        !CloudPendingName::pending(settings()))
        return ShowAccepted();
    if (!Engine::current().platform().isNetworkReachable()) return Fail(Key::failedNameNetwork);
    ForbiddenWords::AppendTo(SentiWordsList);
    if (const std::string word = ForbiddenWords::FindIn(name, SentiWordsList); !word.empty()) {
        Log::info("包含敏感词汇:" + word + ",需要进行替换");
        return Fail(Key::minganci);
    }
    CheckUnique(name);
}

void RoadNickname::CheckUnique(const std::string& name) {
    CloudTable* table = cloud();
    if (!table) return Fail(Key::failedName);
    const std::string own = settings().getString(UserInfo::OBJECTID);
    CloudQuery query;
    query.whereEqualTo(GameScore::playername, name).setLimit(1).selectKeys({GameScore::playername});
    mBusy = true;
    table->findRows(CloudTable::Gearbrawl, std::move(query), this, [this, name, own](const CloudReply& reply) {
        // Lowered first, so the returns below leave the field open for another edit; Save raises
        // it again for the write.
        mBusy = false;
        if (!reply.ok()) {
            Log::warning("查询失败, 失败原因为： " + reply.error);
            return Fail(Key::failedName);
        }
        // With no row yet, own is empty and a found row with this exact name refuses it; later the
        // player's own row is passed over.
        for (const CloudRow& row : reply.rows)
            if (row.objectId() != own && row.getString(GameScore::playername) == name) return Fail(Key::failedNameHave);
        Save(name);
    });
}

void RoadNickname::Save(const std::string& name) {
    CloudTable* table = cloud();
    if (!table) return Fail(Key::failedName);
    const std::string objectId = settings().getString(UserInfo::OBJECTID);
    CloudRow row;
    row.set(GameScore::playername, name);
    // The answer is stored even when the window has closed, so an accepted name is never lost.
    Handle<RoadNickname> self(this);
    auto done = [self, name, objectId](const CloudReply& reply) {
        // Runs before the window is looked up: StoreAnswer is static and touches only the profile
        // and the menu, so it works after the component is gone.
        const std::optional<Key> refused = StoreAnswer(name, reply, objectId);
        RoadNickname* nickname = self.get();
        if (!nickname) return;
        nickname->mBusy = false;
        if (refused && CloudPendingName::holds(settings(), name)) return nickname->ShowPending(name);
        if (refused) return nickname->Fail(*refused);
        nickname->mLastName = name;
        nickname->ShowAccepted();
    };
    mBusy = true;
    if (objectId.empty()) {
        // The row starts with the best endless score kept while the player had none.
        const int best = settings().getInt(UserInfo::BESTSCORE);
        // A best of 120 goes out as "120"; zero or less goes out as an empty string.
        row.set(GameScore::score, best > 0 ? std::to_string(best) : "");
        table->createRow(CloudTable::Gearbrawl, row, nullptr, done);
    } else {
        table->updateRow(CloudTable::Gearbrawl, objectId, row, nullptr, done);
    }
}

std::optional<RoadNickname::Key> RoadNickname::StoreAnswer(const std::string& name, const CloudReply& reply,
                                                           const std::string& objectId) {
    if (!reply.ok()) {
        Log::warning("保存失败, 失败原因为： " + reply.error);
        // The lookup and the write are separate requests, so another player can take the name
        // between them; Conflict then shows the same line as a match in CheckUnique.
        if (reply.errorCode == CloudError::Conflict) return Key::failedNameHave;
        // The row no longer exists, so its id is dropped; the next SetName then gets past the
        // unchanged-name shortcut and creates a new row.
        if (!objectId.empty() && reply.error.find("object not found for " + objectId) != std::string::npos) {
            settings().setString(UserInfo::OBJECTID, "");
            refreshBadge();
        }
        return Key::failedName;
    }
    if (objectId.empty()) {
        const std::string created = reply.row() ? reply.row()->objectId() : "";
        if (created.empty()) {
            Log::error("保存失败, 失败原因为： the created row has no id");
            return Key::failedName;
        }
        settings().setString(UserInfo::OBJECTID, created);
    }
    StoreName(name);
    return std::nullopt;
}

void RoadNickname::StoreName(const std::string& name) {
    settings().setString(UserInfo::NAME, name);
    DataInst<UserInfo>::Inst().setUserName(name);
    settings().save();
    refreshBadge();
}

// Judged by whether the tip line is active, so it is also true while ShowPending's line is up, and
// false when there is no tip.
bool RoadNickname::isRefused() const {
    const LanguageText* tip = mWidgets.nameTipText.get();
    return tip && tip->gameObject().activeSelf();
}

void RoadNickname::ShowAccepted() {
    if (InputField* input = mWidgets.userName.get()) input->setTextWithoutNotify(mLastName);
    if (LanguageText* tip = mWidgets.nameTipText.get()) tip->gameObject().setActive(false);
}

void RoadNickname::ShowPending(const std::string& name) {
    if (LanguageText* tip = mWidgets.nameTipText.get()) {
        tip->gameObject().setActive(true);
        tip->SetLanguage(Key::nameSavedLater);
    }
    if (InputField* input = mWidgets.userName.get()) input->setTextWithoutNotify(name);
}

void RoadNickname::Fail(Key key) {
    if (LanguageText* tip = mWidgets.nameTipText.get()) {
        tip->gameObject().setActive(true);
        tip->SetLanguage(key);
    }
    if (InputField* input = mWidgets.userName.get()) input->setTextWithoutNotify(mLastName);
}

}  // namespace gb
