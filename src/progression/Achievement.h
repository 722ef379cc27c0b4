#pragma once

#include <array>
#include <string>

#include "core/AchievementConfig.h"
#include "core/UserInfo.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace gb {

struct Sprite;

// A list's entry: achievements (type 0, all-time totals of the event counters) or daily objectives (type 1,
// the counts of the current day), each claimable once (daily: once a day) for coins or diamonds. The entry's
// first child is the red dot, its second the badge of a claimable daily objective. Items come from
// "UI/missionItem": [0] reward area ([0] description, [1] icon, [2] amount), [1] state badge ([0] label).
class Achievement : public Component {
public:
    static constexpr int Achievements = 0;
    static constexpr int Daily = 1;

    int curAchievementType() const { return mCurAchievementType; }
    void setCurAchievementType(int type) { mCurAchievementType = type; }
    void setAchievementParent(Handle<GameObject> parent) { mAchievementParent = std::move(parent); }
    void setDiamondSprite(const Sprite* sprite) { mDiamondSprite = sprite; }
    // [0] items in progress, [1] claimable items.
    void setColors(std::array<Color, 2> colors) { mColors = colors; }
    int achievementCount() const { return mAchievementCount; }
    int getedCount() const { return mGetedCount; }

    void ClickAchievWindow(GameObject& window);
    void CreateItems();
    void SetRed();
    bool FindRed() const;
    bool isRed(const AchievementConfig& achievement, const UserInfo::CounterKeys& keys) const;
    void OnClickAchievlButton(int id, GameObject& item);

    void start() override;

private:
    // The record of item id from this list's own table.
    const AchievementConfig* Record(int id) const;
    bool IsClaimed(const AchievementConfig& achievement) const;
    void SetAchive(GameObject& item, const AchievementConfig& achievement, const UserInfo::CounterKeys& keys);
    void ShowClaimed(GameObject& item);
    void ShowClaimable(GameObject& item, int id);
    void ShowProgress(GameObject& item, int have, int count);
    void ShowDot(bool visible);

    int mCurAchievementType = Achievements;
    Handle<GameObject> mAchievementParent;
    const Sprite* mDiamondSprite = nullptr;
    std::array<Color, 2> mColors{Color::hex(0x4A5568), Color::hex(0x2DBE60)};
    int mAchievementCount = 0;
    int mGetedCount = 0;
};

}  // namespace gb
