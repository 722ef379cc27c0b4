#pragma once

namespace gb {

class Resources;

// Lays out the leaderboard windows: "UI/TafangRanking" with its row "UI/TafangRankingItem", the nickname
// panel "UI/TafangSetName", and the tab pictures of "Atals/Buttons".
class RankingTemplates {
public:

    static void registerAll(Resources& resources);
};

}  // namespace gb
