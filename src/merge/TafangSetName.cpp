/*
 * Runs the rename dialog from the end of an edit to the stored name. EndEdit cleans the typed text
 * and applies the local checks, CheckUnique asks the cloud table for the name, OnNameFound judges
 * the answer, and Write creates or updates the player's row. Only a good reply to that write
 * reaches Accept, which changes the profile. Failures meanwhile go through ShowError, which puts
 * lastName back in the field. The buttons take no part in this chain: they close the panel and
 * call further profile methods.
 */
#include "merge/TafangSetName.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/PanelManager.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "merge/TafangRegistration.h"
#include "merge/TafangTopUI.h"
#include "merge/TafangUIManager.h"
#include "services/CloudPendingName.h"
#include "services/CloudQuery.h"
#include "services/CloudReply.h"
#include "services/CloudRow.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The name the service accepted: kept in the profile and shown in the top bar, whether or not the panel that
// asked is still open.
void Accept(const std::string& name, Handle<TafangSetName> panel) {
    // The profile comes first because it needs no UI. The top bar and the panel are each tested,
    // since either may be absent when the reply arrives.
    user().setUserName(name);
    Log::info("TafangSetName: name stored");
    PanelManager* panels = PanelManager::current();
    if (TafangTopUI* top = panels ? panels->get<TafangTopUI>() : nullptr)
        if (top->NameText) top->NameText->setText(name);
    if (panel) panel->lastName = name;
}

}  // namespace

std::vector<std::string> TafangSetName::LoadWords(std::string_view folder) {
    const Resources& resources = Engine::current().resources();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Opened with an error code, a folder that can't be read gives an empty range instead of an
    // exception, so the result is an empty list and the warning below.
    for (const auto& entry : std::filesystem::directory_iterator(resources.root() / folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    if (ec) Log::warning("TafangSetName: no word lists under '" + std::string(folder) + "'");
    // Directory iteration has no defined order, so sorting makes the word order the same on every
    // run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> words;
    for (const auto& file : files) {
        const auto text = resources.text(std::string(folder) + "/" + file.filename().string());
        if (!text) continue;
        size_t start = 0;
        // Both \r and \n end a line, and the empty piece between them is dropped. For "ab\r\ncd",
        // start goes 0, 3, 4, 7: "ab" is kept, the piece at 3 is empty, "cd" is kept, and 7 passes
        // the size of 6. Without a further break, find_first_of returns npos, which min clamps to
        // the text size.
        while (start <= text->size()) {
            const size_t end = std::min(text->find_first_of("\r\n", start), text->size());
            if (end > start) words.push_back(text->substr(start, end - start));
            start = end + 1;
        }
    }
    return words;
}

void TafangSetName::onInit(const std::any& data) {
    mData = data;
    nimbo = user().nimbo();
    if (ErrorText) ErrorText->gameObject().setActive(false);
    if (NamenInputField)
        NamenInputField->onEndEdit().addListener(*this, [this](const std::string& typed) { EndEdit(typed); });
    // A name still waiting to be sent is shown again when the panel reopens, but only if it was
    // kept for the row this profile now uses.
    const auto kept = CloudPendingName::pending(Engine::current().settings());
    if (kept && kept->objectId == user().NimboObjectID()) ShowPending(kept->name);
    // The event carries only the name, not the outcome. Comparing it with the profile tells the
    // two apart, so the profile must already be up to date when this fires: equal means accepted,
    // different means refused. lastName is reloaded first because ShowError puts it back in the
    // field.
    CloudPendingName::settled().subscribe(*this, [this](const std::string& name) {
        lastName = user().UserName();
        if (name != lastName) return ShowError(TextKey::renameFailed, "改名失败");
        if (ErrorText) ErrorText->gameObject().setActive(false);
        if (NamenInputField) NamenInputField->setTextWithoutNotify(name);
    });
    if (CancelButton) CancelButton->onClick().addListener(*this, [this] { ClickCancel(); });
    if (OKButton) OKButton->onClick().addListener(*this, [this] { ClickOK(); });
}

void TafangSetName::ShowError(GetLanguage::LanguageTextEnum message, std::string_view chinese) {
    if (ErrorText) {
        ErrorText->setText(GetLanguage::Text(message, chinese));
        ErrorText->gameObject().setActive(true);
    }
    if (NamenInputField) NamenInputField->setTextWithoutNotify(lastName);
}

// Unlike ShowError, this leaves the new name in the field; lastName stays as it was because the
// service has not accepted anything yet.
void TafangSetName::ShowPending(const std::string& name) {
    if (ErrorText) {
        ErrorText->setText(GetLanguage::Text(TextKey::nameSavedLater, "联网后自动保存"));
        ErrorText->gameObject().setActive(true);
    }
    if (NamenInputField) NamenInputField->setTextWithoutNotify(name);
}

// The checks run from cheapest to dearest, and the first that fails ends the attempt. From here on
// the cleaned name is used, never the raw typed text.
void TafangSetName::EndEdit(const std::string& typed) {
    const std::string name = GameScore::CleanName(typed);
    if (name.empty()) {
        ShowError(TextKey::renameEmpty, "名字不能空");
        return;
    }
    if (!Engine::current().platform().isNetworkReachable()) {
        ShowError(TextKey::renameNoNetwork, "改名失败，没有网络");
        return;
    }
    // The lists are read at the first edit that gets this far and then kept. If nothing was
    // loaded, the next edit tries again.
    if (SentiWords.empty()) SentiWords = LoadWords(kWordFolder);
    // A word is refused anywhere inside the name, with exact case: "ab" blocks "cabin" but not
    // "cAbin". An empty word would match every name, which is why LoadWords must drop empty lines.
    for (const std::string& word : SentiWords) {
        if (name.find(word) == std::string::npos) continue;
        Log::info("包含敏感词汇:" + word + ",需要进行替换");
        ShowError(TextKey::renameForbidden, "改名失败，包含敏感词");
        return;
    }
    CheckUnique(name);
}

void TafangSetName::CheckUnique(const std::string& name) {
    if (!nimbo) {
        Log::warning("TafangSetName: no cloud client");
        ShowError(TextKey::renameFailed, "改名失败");
        return;
    }
    CloudQuery query;
    query.whereEqualTo(GameScore::playername, name).setLimit(1).selectKeys({GameScore::playername});
    // The name is captured by value, because the reply may come after the caller's string is gone.
    nimbo->findRows(CloudTable::Gearbrawl, std::move(query), this,
                    [this, name](const CloudReply& reply) { OnNameFound(name, reply); });
}

void TafangSetName::OnNameFound(const std::string& name, const CloudReply& reply) {
    if (!reply.ok()) {
        Log::warning("TafangSetName: name query failed: " + reply.detail);
        ShowError(TextKey::renameFailed, "改名失败");
        return;
    }
    const CloudRow* row = reply.row();
    // No row means the name is free. A row with the player's own id is no conflict, so entering
    // one's current name again passes. While the profile has no id yet, a found row with an id
    // counts as someone else's.
    if (row && row->objectId() != user().NimboObjectID()) {
        Log::info("TafangSetName: name held by row " + row->objectId());
        ShowError(TextKey::renameTaken, "改名失败，用户名已存在");
        return;
    }
    Write(name);
}

void TafangSetName::Write(const std::string& name) {
    if (!nimbo) {
        ShowError(TextKey::renameFailed, "改名失败");
        return;
    }
    // The answer is handled by the controller, so an accepted name is kept even when this panel closed.
    Component* target = GameInst<TafangUIManager>::Inst();
    if (!target) target = this;
    // The callback may outlive the panel, so it holds a handle and tests it before each use
    // instead of capturing this.
    Handle<TafangSetName> self = this;
    CloudRow row;
    row.set(GameScore::playername, name);
    const std::string id = user().NimboObjectID();
    // Without a stored row id the player has no row to update, so one is created with a starting
    // score and the device id beside the name.
    if (id.empty()) {
        row.set(GameScore::score, "0").set(GameScore::device, TafangRegistration::DeviceId());
        nimbo->createRow(CloudTable::Gearbrawl, row, target, [self, name](const CloudReply& reply) {
            // A reply without a row id counts as a failure even when it is ok: with no id to
            // store, the next rename would create a second row.
            if (!reply.ok() || !reply.row() || reply.row()->objectId().empty()) {
                Log::warning("TafangSetName: create failed: " + reply.detail);
                if (self) self->ShowError(TextKey::serverFailed, "服务器连接失败");
                return;
            }
            Log::info("TafangSetName: row created at " + reply.row()->createdAt());
            user().setNimboObjectID(reply.row()->objectId());
            Accept(name, self);
        });
    } else {
        nimbo->updateRow(CloudTable::Gearbrawl, id, row, target, [self, name, id](const CloudReply& reply) {
            if (!reply.ok()) {
                // A failed update whose name was kept for sending again is shown as pending, not
                // as an error.
                if (self && CloudPendingName::holds(Engine::current().settings(), name))
                    self->ShowPending(name);
                else if (self)
                    self->ShowError(TextKey::serverFailed, "服务器连接失败");
                Log::warning("查询失败, 失败原因为： " + reply.error);
                // When the service reports that the row no longer exists, the stored id is
                // cleared, so the next write takes the create branch.
                if (reply.error.find("object not found for " + id) != std::string::npos) user().setNimboObjectID("");
                return;
            }
            Accept(name, self);
        });
    }
    // Set once the request is issued, without waiting for acceptance; the failure branches above
    // change the field and the line again if the panel is open.
    if (NamenInputField) NamenInputField->setTextWithoutNotify(name);
    if (ErrorText) ErrorText->gameObject().setActive(false);
}

// OK submits nothing itself, since the name goes out when the edit ends. It only insists on a
// non-empty field before closing.
void TafangSetName::ClickOK() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    if (!NamenInputField || NamenInputField->text().empty()) {
        ShowError(TextKey::renameEmpty, "名字不能空");
        return;
    }
    close();
    user().SetAdrress();
    // The money hook is optional; a missing one gives an empty string, which skips the ranking
    // update just as "0" does.
    const std::string money = user().hooks().money ? user().hooks().money() : "";
    if (!money.empty() && money != "0") user().UpdateRankingMoney();
}

// Cancelling does not take back a name already handed to Write, whose reply can still store it.
void TafangSetName::ClickCancel() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    close();
    user().SetAdrress();
}

}  // namespace gb
