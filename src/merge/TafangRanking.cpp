/*
 * Queries the cloud table for one board at a time and draws the answer into a fixed set of row
 * objects. onInit creates the rows and binds the buttons; onShow fills the player's own labels and
 * opens the world board. Each board has a slot in rankDictionary: a filled slot goes straight to
 * SetItems, an empty one goes through InitRanking, whose reply fills the slot and then calls
 * SetItems. Province and city boards also need the player's address, which is kept as text with an
 * underscore after each element.
 */
#include "merge/TafangRanking.h"

#include <algorithm>
#include <utility>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/NumberTool.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/DigitString.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "merge/TafangUIManager.h"
#include "services/CloudQuery.h"
#include "services/CloudReply.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr Color kOtherName{0.07f, 0.135f, 0.26f, 1};
constexpr const char* kNone = "--";

Text* textOf(GameObject* object) {
    return object ? object->getComponent<Text>() : nullptr;
}

void setText(Text* text, const std::string& value) {
    if (text) text->setText(value);
}

void showTip(const std::string& tip) {
    if (TafangUIManager* manager = GameInst<TafangUIManager>::Inst()) manager->SetGameTip(tip);
}

}  // namespace

// ---- What a remote row shows ----

std::string TafangRanking::AddressPart(std::string_view address, size_t index) {
    // Each pass cuts off one element with its underscore: for "a_b_c_" and index 1 the first pass
    // drops "a_" and the second returns "b". An element counts only if an underscore follows it,
    // so "a_b" has nothing at index 1.
    for (size_t i = 0;; ++i) {
        const size_t end = address.find('_');
        if (end == std::string_view::npos) return "";
        if (i == index) return std::string(address.substr(0, end));
        address.remove_prefix(end + 1);
    }
}

std::string TafangRanking::ShownName(const CloudRow& row) {
    const std::string name = GameScore::CleanName(row.getString(GameScore::playername));
    return name.empty() ? kNone : name;
}

std::string TafangRanking::ShownLevel(const CloudRow& row) {
    const long long lv = row.getInt(GameScore::lv);
    // Level 0 gives an empty text instead of "LV0".
    return lv != 0 ? "LV" + std::to_string(lv) : "";
}

std::string TafangRanking::ShownLocation(const CloudRow& row) {
    const std::string adress = row.getString(GameScore::adress);
    const std::string province = GameScore::CleanName(AddressPart(adress, 1));
    const std::string city = GameScore::CleanName(AddressPart(adress, 2));
    // Both parts are needed; a row with only a province or only a city shows the placeholder.
    return province.empty() || city.empty() ? kNone : province + city;
}

std::string TafangRanking::ShownScore(const CloudRow& row) {
    const std::string score = row.getString(GameScore::score);
    // Skips the lower-case letters in front of the number, so "ab1234" leaves "1234". An empty
    // text, or one of such letters alone, has no number and shows the placeholder.
    const size_t digits = score.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    if (digits == std::string::npos) return kNone;
    const std::string_view money = std::string_view(score).substr(digits);
    if (!DigitString::matches(money)) {
        Log::warning("TafangRanking: row " + row.objectId() + " has a score that is not a sortable money text");
        return kNone;
    }
    return NumberTool::NumFormat(money);
}

// ---- Panel ----

void TafangRanking::onInit(const std::any& data) {
    mData = data;
    if (user().address().empty()) user().SetAdrress();
    nimbo = user().nimbo();
    // The rows are created only while the parent has no children, so a second call adds no
    // duplicates. SetItems later finds them by index and reuses them for every board.
    if (RankingItemParent && RankingItemParent->gameObject().childCount() == 0)
        for (int i = 0; i < kRows; ++i)
            Engine::current().resources().instantiate(kItemPath, &RankingItemParent->gameObject());
    BindBoardButton(WorldButton.get(), RankingType::World);
    BindBoardButton(ProvinceButton.get(), RankingType::Province);
    BindBoardButton(CityButton.get(), RankingType::City);
    if (CloseButton) CloseButton->onClick().addListener(*this, [this] { close(); });
}

void TafangRanking::BindBoardButton(Button* button, RankingType type) {
    if (!button) return;
    button->onClick().addListener(*this, [this, type] {
        SoundManager::Play(SoundManager::AudioClips::clickButton);
        // The selection comes first because SetButtonInfo reads curRankingType to choose the
        // board.
        SetRankingType(type);
        SetButtonInfo();
    });
}

void TafangRanking::onShow() {
    nimbo = user().nimbo();
    SetMyScore();
    if (rankDictionary[RichWorld])
        SetItems(RichWorld);
    else
        InitRanking(RichWorld);
    // Only marks the world button; the rows were drawn or requested above.
    SetRankingType(RankingType::World);
}

void TafangRanking::SetMyScore() {
    // Without a row id the player is not registered yet: registration is started with no follow-up
    // action, and the labels below stay as they are until this method runs again.
    if (user().NimboObjectID().empty()) {
        if (TafangUIManager* manager = GameInst<TafangUIManager>::Inst()) manager->CreateNewNimbo(nullptr);
        return;
    }
    const std::string name = user().UserName();
    setText(NameText.get(), name.empty() ? GetLanguage::Text(TextKey::me, "我") : name);
    setText(ScoreText.get(), NumberTool::NumFormat(user().score()));
    setText(TitleText.get(), user().SetAdrressName());
    const std::string address = user().address();
    const bool known = !address.empty();
    // Without an address there is nothing to filter by, so both regional buttons are hidden.
    if (ProvinceButton) ProvinceButton->gameObject().setActive(known);
    if (CityButton) CityButton->gameObject().setActive(known);
    if (!known) return;
    setText(ProvinceText.get(), GetLanguage::Format(TextKey::rankingBoard, "{0}榜", {AddressPart(address, 1)}));
    setText(CityText.get(), GetLanguage::Format(TextKey::rankingBoard, "{0}榜", {AddressPart(address, 2)}));
}

const char* TafangRanking::BoardKey(RankingType type) {
    switch (type) {
        case RankingType::Province:
            return RichProvince;
        case RankingType::City:
            return RichCity;
        // World leaves the switch for the shared return, which also catches a value outside the
        // enum.
        case RankingType::World:
            break;
    }
    return RichWorld;
}

void TafangRanking::SetRankingType(RankingType type) {
    curRankingType = static_cast<int>(type);
    const std::pair<Button*, RankingType> buttons[] = {{WorldButton.get(), RankingType::World},
                                                       {ProvinceButton.get(), RankingType::Province},
                                                       {CityButton.get(), RankingType::City}};
    // The selected board's button gets the "Button" sprite and the other two get "ButtonDown".
    for (const auto& [button, buttonType] : buttons)
        if (Image* face = button ? button->getComponent<Image>() : nullptr)
            face->setSprite(UserInfo::GetButtonsSprite(buttonType == type ? "Button" : "ButtonDown"));
}

void TafangRanking::SetButtonInfo() {
    const std::string key = BoardKey(static_cast<RankingType>(curRankingType));
    // An unset slot means not loaded yet, while a loaded board without rows is set to an empty
    // list; so an empty board is not queried again.
    if (rankDictionary[key])
        SetItems(key);
    else
        InitRanking(key);
}

void TafangRanking::InitRanking(const std::string& key) {
    CloudQuery query;
    if (key != RichWorld) {
        const std::string address = user().address();
        // A regional query needs the address. If it is missing, it is requested and this attempt
        // ends with the slot still unset, so choosing the board again retries.
        if (address.empty()) {
            user().SetAdrress();
            return;
        }
        if (key == RichProvince)
            query.whereEqualTo(GameScore::province, AddressPart(address, 1));
        else
            query.whereEqualTo(GameScore::city, AddressPart(address, 2));
    }
    // Sorting and the limit both belong to the query, so the reply holds the highest scores and no
    // more rows than the panel has objects.
    query.orderByDescending(GameScore::score).setLimit(kRows);
    if (!nimbo) {
        Log::warning("TafangRanking: no cloud client");
        return;
    }
    nimbo->findRows(CloudTable::Gearbrawl, std::move(query), this, [this, key](const CloudReply& reply) {
        // A failed query leaves the slot unset, so the next selection of this board asks again.
        if (!reply.ok()) {
            Log::warning("TafangRanking: " + key + " query failed: " + reply.detail);
            showTip(GetLanguage::Format(TextKey::queryFailed, "查询失败, 失败原因为： {0}", {reply.error}));
            return;
        }
        // Stored before drawing, since SetItems takes its rows from the dictionary.
        rankDictionary[key] = reply.rows;
        SetItems(key);
    });
}

void TafangRanking::SetItems(const std::string& key) {
    const auto& rows = rankDictionary[key];
    if (!rows || !RankingItemParent) return;
    const std::string ownId = user().NimboObjectID();
    int ownRank = 0;
    GameObject& parent = RankingItemParent->gameObject();
    // Only the rows the board has are shown.
    for (int i = 0; i < kRows; ++i) {
        const CloudRow* row = i < static_cast<int>(rows->size()) ? &(*rows)[i] : nullptr;
        // The check for an empty own id keeps an unregistered player from matching a row whose id
        // is also empty.
        const bool own = row && !ownId.empty() && row->objectId() == ownId;
        // The rank is the position in the fetched list, so a player below the last fetched row
        // gets "--".
        if (own) ownRank = i + 1;
        GameObject* item = parent.child(static_cast<size_t>(i));
        if (!item) continue;
        item->setActive(row != nullptr);
        if (row) FillItem(*item, i + 1, *row, own);
    }
    setText(RankingText.get(), ownRank > 0 ? std::to_string(ownRank) : kNone);
    // The player's own row does not count as company: one row that is the player's gives 1 > 1,
    // false, and the empty text shows; one row of somebody else gives 1 > 0 and hides it.
    const bool othersShown = static_cast<int>(rows->size()) > (ownRank > 0 ? 1 : 0);
    if (Text* empty = EmptyText.get()) empty->gameObject().setActive(!othersShown);
}

// Relies on the child order of the row template: 0 rank, 1 name, 2 a group whose child 1 is the
// score, 3 location, 4 level. Reordering the template puts texts in the wrong places.
void TafangRanking::FillItem(GameObject& item, int rank, const CloudRow& row, bool own) {
    setText(textOf(item.child(0)), std::to_string(rank));
    Text* name = textOf(item.child(1));
    GameObject* group = item.child(2);
    setText(name, ShownName(row));
    setText(textOf(group ? group->child(1) : nullptr), ShownScore(row));
    setText(textOf(item.child(3)), ShownLocation(row));
    setText(textOf(item.child(4)), ShownLevel(row));
    // Colours are set for own and other rows alike, because a reused object may still carry the
    // look of the board drawn before.
    if (Image* back = item.getComponent<Image>()) back->setColor(own ? kOwnRowColor : kRowColor);
    for (GameObject* other : {item.child(0), group ? group->child(1) : nullptr, item.child(3), item.child(4)})
        if (Text* text = textOf(other)) text->setColor(own ? kOwnRowTextColor : kRowTextColor);
    if (name) name->setColor(own ? Color::yellow() : kOtherName);
}

}  // namespace gb
