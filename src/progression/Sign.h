#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "progression/NetworkTime.h"

namespace gb {

// The daily sign-in ("UI/SignIn"): one reward item a calendar day, the day taken from the web time service.
// signType 0 is the cumulative cycle (claimed days need not follow each other), 1 the consecutive-day cycle
// (a missed day restarts it). Without a time answer the sign-in stays closed. An item's children: [0] claimed
// mark, [1] claim-now highlight, [2] waiting mark, [3] day label, [4] reward label, [5] claimed overlay.
class Sign : public Component {
public:
    static constexpr int Cumulative = 0;
    static constexpr int Consecutive = 1;

    const std::vector<int>& addRewards() const { return mAddRewards; }
    void setAddRewards(std::vector<int> rewards) { mAddRewards = std::move(rewards); }
    const std::vector<int>& continueRewards() const { return mContinueRewards; }
    void setContinueRewards(std::vector<int> rewards) { mContinueRewards = std::move(rewards); }
    int signType() const { return mSignType; }
    void setSignType(int type) { mSignType = type; }
    void setSignItemParent(Handle<GameObject> parent) { mSignItemParent = std::move(parent); }
    // The badge that tells a reward is waiting, and the line that tells why the sign-in is closed.
    void setIndicator(Handle<GameObject> indicator) { mIndicator = std::move(indicator); }
    void setStatusText(Handle<Text> status) { mStatusText = std::move(status); }

    const DateTime& today() const { return mToday; }
    const DateTime& signData() const { return mSignData; }
    int signNum() const { return mSignNum; }
    // Whether a time answer opened the sign-in.
    bool isOpen() const { return mIsOpen; }
    // Whether the time request is still running.
    bool isWaiting() const { return mRequest != nullptr; }

    // Lays the items out for a time answer; false (logged, nothing stored) for an answer that is no time.
    bool SetSign(const std::string& text);
    void OnClickGetSignButton(int item);
    static bool IsOneDay(const DateTime& t1, const DateTime& t2);
    void CloseWindow(GameObject& window);

    void start() override;
    void update(float dt) override;

private:
    // Items the cycle has: the items under the parent that have a reward (a mismatch is logged).
    int CycleLength() const;
    const std::vector<int>* Rewards() const;
    const char* NumKey() const;
    const char* DataKey() const;
    // Whether the last claim is on the network day, or on a later one (a time answer set back grants nothing
    // and restarts nothing).
    bool ClaimedToday() const;
    bool NeedsRestart(int length) const;
    void Close(const std::string& why);
    void LayOut(GameObject& item, int i);

    std::vector<int> mAddRewards{500,  700,  1000, 1500,  3000,  4000,  5000,  6000,
                                 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000};
    std::vector<int> mContinueRewards{500, 700, 1000, 1500, 3000, 4000, 5000};
    int mSignType = Cumulative;
    Handle<GameObject> mSignItemParent;
    Handle<GameObject> mIndicator;
    Handle<Text> mStatusText;
    DateTime mToday;
    DateTime mSignData;
    int mSignNum = 0;
    bool mIsOpen = false;
    std::shared_ptr<NetworkTime::Pending> mRequest;
};

}  // namespace gb
