#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Panel.h"
#include "services/CloudRow.h"

namespace gb {

class Button;
class CloudTable;
class GameObject;
class Text;
class Transform;

// The leaderboard: the top 50 rows of the world, the player's province or the player's city by money, and
// the player's own rank among them. Boards are queried once per panel and cached.
class TafangRanking : public Panel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangRanking";
    static constexpr std::string_view kItemPath = "UI/TafangRankingItem";
    // A row's background and the colour of its texts but the name; the player's own row is dark so that its
    // yellow name stands out.
    static constexpr Color kRowColor = Color::hex(0xDCE3EE);
    static constexpr Color kRowTextColor = Color::hex(0x12223F);
    static constexpr Color kOwnRowColor = Color::hex(0x1F2A3A);
    static constexpr Color kOwnRowTextColor = Color::hex(0xF4F1E8);
    static constexpr const char* RichWorld = "RichWorld";
    static constexpr const char* RichProvince = "RichProvince";
    static constexpr const char* RichCity = "RichCity";
    static constexpr int kRows = 50;

    enum class RankingType { World = 0, Province = 1, City = 2 };

    Handle<CloudTable> nimbo;
    int curRankingType = 0;
    std::map<std::string, std::optional<std::vector<CloudRow>>> rankDictionary{
        {RichWorld, std::nullopt}, {RichProvince, std::nullopt}, {RichCity, std::nullopt}};
    std::any mData;
    Handle<Transform> RankingItemParent;
    Handle<Text> RankingText;
    // Shown over the board while it holds no player but this one.
    Handle<Text> EmptyText;
    Handle<Text> NameText;
    Handle<Text> ScoreText;
    Handle<Text> TitleText;
    Handle<Text> LVText;
    Handle<Button> WorldButton;
    Handle<Button> ProvinceButton;
    Handle<Text> ProvinceText;
    Handle<Button> CityButton;
    Handle<Text> CityText;
    Handle<Button> CloseButton;

    void onInit(const std::any& data) override;
    void onShow() override;

    void SetRankingType(RankingType type);
    void SetButtonInfo();
    void InitRanking(const std::string& key);
    void SetItems(const std::string& key);
    void SetMyScore();

    // Element index of an address "a_b_c_", or empty.
    static std::string AddressPart(std::string_view address, size_t index);
    // What a remote row shows: its cleaned name or "--"; "LV" + level or empty; province + city or "--"; the
    // formatted money or "--".
    static std::string ShownName(const CloudRow& row);
    static std::string ShownLevel(const CloudRow& row);
    static std::string ShownLocation(const CloudRow& row);
    static std::string ShownScore(const CloudRow& row);

private:
    static const char* BoardKey(RankingType type);
    void BindBoardButton(Button* button, RankingType type);
    void FillItem(GameObject& item, int rank, const CloudRow& row, bool own);
};

}  // namespace gb
