/*
 * Runs the daily sign-in window from one time answer. start() locks the items and asks SignTime
 * for the time, update() polls until the reply comes, and SetSign() turns it into the network day,
 * loads the stored count and last claim date, restarts the cycle if needed and lays out the items.
 * A tap then leads to OnClickGetSignButton(), which checks again, stores the claim and pays the
 * coins. The layout and the tap both rest on mSignNum (items claimed, and so the index of the next
 * one), mSignData (last claim) and mToday, so these must be set before LayOut() runs.
 */
#include "progression/Sign.h"

#include <algorithm>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GetLanguage.h"
#include "core/SoundManager.h"
#include "core/StoredDate.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredWriteGroup.h"
#include "progression/GetCoinTip.h"
#include "progression/SignTime.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The values are child indices of an item and must match the order in which signItem() in
// SignWindowBuilder creates the children. Index 3, the day label, is left out because nothing here
// changes it.
enum ItemPart { Claimed = 0, Highlight = 1, Waiting = 2, RewardLabel = 4, Overlay = 5 };

// A child the item does not have is skipped, so an item with fewer children still works.
void show(GameObject& item, ItemPart part, bool visible) {
    if (GameObject* child = item.child(part)) child->setActive(visible);
}

void setInteractable(GameObject& item, bool interactable) {
    if (Button* button = item.getComponent<Button>()) button->setInteractable(interactable);
}

}  // namespace

bool Sign::IsOneDay(const DateTime& t1, const DateTime& t2) {
    return UserInfo::IsOneDay(t1, t2);
}

// The items stay locked until a time answer arrives, since before that neither the day nor the
// next item to claim is known.
void Sign::start() {
    if (GameObject* indicator = mIndicator.get()) indicator->setActive(false);
    if (GameObject* parent = mSignItemParent.get())
        for (const auto& item : parent->children()) setInteractable(*item, false);
    if (Text* status = mStatusText.get()) status->setText(GetLanguage::Text(TextKey::gettingTime, "正在获取时间"));
    mIsOpen = false;
    mRequest = SignTime::Fetch();
}

// An empty poll result means the request is still running. The request is dropped before the reply
// is handled, so each reply is handled once and isWaiting() is already false during SetSign().
void Sign::update(float) {
    if (!mRequest) return;
    const std::optional<NetworkTime::Reply> reply = mRequest->poll();
    if (!reply) return;
    mRequest.reset();
    if (!reply->ok) {
        Close("the time request failed: " + reply->error);
        return;
    }
    SetSign(reply->text);
}

// Reports the reason to the log, while the player sees one general text whatever the cause.
void Sign::Close(const std::string& why) {
    Log::warning("Sign: " + why + "; the sign-in stays closed");
    if (Text* status = mStatusText.get())
        status->setText(GetLanguage::Text(TextKey::noNetworkTime, "无法获取时间，签到暂不可用"));
}

// Null stands for an unknown sign type. SetSign() stops on it, which is why LayOut() can
// dereference the result without a check.
const std::vector<int>* Sign::Rewards() const {
    if (mSignType == Cumulative) return &mAddRewards;
    if (mSignType == Consecutive) return &mContinueRewards;
    return nullptr;
}

// The two cycles count under separate keys, here and in DataKey(), so progress in one does not
// move the other.
const char* Sign::NumKey() const {
    return mSignType == Consecutive ? UserInfo::ContinueSignNum : UserInfo::AddSignNum;
}

const char* Sign::DataKey() const {
    return mSignType == Consecutive ? UserInfo::ContinueSignData : UserInfo::AddSignData;
}

// The shorter of the two lists decides: 7 items with 16 rewards give 7, and 20 items with 16
// rewards give 16. An index below this length is therefore valid for both the items and the
// rewards. A missing parent or an unknown type gives 0.
int Sign::CycleLength() const {
    const GameObject* parent = mSignItemParent.get();
    const std::vector<int>* rewards = Rewards();
    const int items = parent ? static_cast<int>(parent->childCount()) : 0;
    const int listed = rewards ? static_cast<int>(rewards->size()) : 0;
    if (items > listed)
        Log::error("Sign: " + std::to_string(items) + " items but " + std::to_string(listed) +
                   " rewards; the items without a reward are left out");
    return std::min(items, listed);
}

bool Sign::ClaimedToday() const {
    // Compares days, not times: a claim at 23:50 is over for the next day at 00:10. With >= a
    // claim dated after the network day also counts as today's.
    return mSignData.date() >= mToday.date();
}

bool Sign::NeedsRestart(int length) const {
    const bool claimedToday = ClaimedToday();
    // A full cycle restarts on a later day only. With 7 items, the seventh claim leaves all marks
    // standing for the rest of that day, and the next day begins again at item 0.
    const bool full = mSignNum >= length && !claimedToday;
    // The last claim must be on the day before the network day, found by going back 86400 seconds.
    // Claimed on the 4th and opened on the 5th, the streak goes on; opened on the 6th, the day
    // before is the 5th, so it restarts.
    if (mSignType == Consecutive) return full || (!claimedToday && !IsOneDay(mSignData, mToday.addSeconds(-86400)));
    return full;
}

bool Sign::SetSign(const std::string& text) {
    Log::debug("SET");
    // The answer and the sign type are both checked before a field or a stored value changes, so a
    // refused answer leaves the progress as it was.
    const std::optional<DateTime> now = NetworkTime::ParseAnswer(text);
    if (!now) {
        Close("the time answer \"" + text.substr(0, 40) + "\" is no time");
        return false;
    }
    const std::vector<int>* rewards = Rewards();
    if (!rewards) {
        Close("sign type " + std::to_string(mSignType) + " is unknown");
        return false;
    }
    mToday = *now;
    mIsOpen = true;
    if (Text* status = mStatusText.get()) status->setText("");

    // A negative stored count becomes 0 here and one above the cycle is cut to its length below,
    // so mSignNum stays within 0 to length.
    mSignNum = std::max(0, settings().getInt(NumKey()));
    mSignData = StoredDate::read(DataKey());
    const int length = CycleLength();
    if (mSignNum > length) {
        Log::warning("Sign: stored " + std::string(NumKey()) + " " + std::to_string(mSignNum) + " exceeds the cycle");
        mSignNum = length;
    }
    if (mSignData.date() > mToday.date())
        Log::warning("Sign: the network day " + mToday.date().toText() + " is before the last claim on " +
                     mSignData.date().toText() + "; nothing is claimable and the cycle is kept");
    // Runs after the count is cut to the cycle. The restart clears the stored pair and the fields
    // together; the minimum date makes ClaimedToday() false, so item 0 becomes claimable at once.
    if (NeedsRestart(length)) {
        settings().deleteKey(NumKey());
        settings().deleteKey(DataKey());
        mSignNum = 0;
        mSignData = DateTime::minValue();
    }

    GameObject* parent = mSignItemParent.get();
    // Must follow the restart, because LayOut() reads the count and date it may have reset.
    for (int i = 0; parent && i < static_cast<int>(parent->childCount()); ++i) LayOut(*parent->child(i), i);
    return true;
}

// Derives the look of item i from mSignNum. With 3 claimed and none today, items 0 to 2 are
// claimed, item 3 is claimable, item 4 says tomorrow and the rest wait with a blank mark.
void Sign::LayOut(GameObject& item, int i) {
    const std::vector<int>& rewards = *Rewards();
    const bool inCycle = i < CycleLength();
    item.setActive(inCycle);
    if (!inCycle) return;
    if (GameObject* label = item.child(RewardLabel))
        if (Text* text = label->getComponent<Text>()) text->setText(std::to_string(rewards[i]));
    setInteractable(item, false);
    const bool claimed = i < mSignNum;
    const bool claimable = i == mSignNum && !ClaimedToday();
    show(item, Claimed, claimed);
    show(item, Overlay, claimed);
    show(item, Highlight, claimable);
    show(item, Waiting, !claimed && !claimable);
    // The next day to claim says so; the days after it show their number and reward only.
    const int tomorrow = ClaimedToday() ? mSignNum : mSignNum + 1;
    // After a claim mSignNum has already moved on, so the next item is mSignNum itself; before it,
    // the one after. Both give the same item on one day, so a claim need not relabel the others.
    if (GameObject* waiting = item.child(Waiting))
        if (Text* text = waiting->getComponent<Text>())
            text->setText(i == tomorrow ? GetLanguage::Text(TextKey::tomorrow, "明天") : "");
    if (!claimable) return;
    setInteractable(item, true);
    if (Button* button = item.getComponent<Button>()) {
        // SetSign() can lay out the same item again; without clearing, the listeners would pile up
        // and one tap would call the handler several times.
        button->onClick().removeAllListeners();
        button->onClick().addListener(*this, [this, i] { OnClickGetSignButton(i); });
    }
    if (GameObject* indicator = mIndicator.get()) indicator->setActive(true);
}

// Checks the whole state again rather than relying on the button being locked, since the method is
// public. The test against CycleLength() also keeps the reward index below in range.
void Sign::OnClickGetSignButton(int item) {
    GameObject* parent = mSignItemParent.get();
    GameObject* object = parent ? parent->child(static_cast<std::size_t>(item)) : nullptr;
    if (!mIsOpen || !object || item != mSignNum || ClaimedToday() || item >= CycleLength()) {
        Log::warning("Sign: item " + std::to_string(item) + " is not claimable");
        return;
    }
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    // Opened before the first write and alive to the end of the method, so the date, the count and
    // the coins all fall within its scope.
    StoredWriteGroup claim(settings());
    // Setting the date makes ClaimedToday() true, so a second tap on the same network day is
    // refused even though the count has moved on.
    mSignData = mToday;
    mSignNum += 1;
    StoredDate::write(DataKey(), mToday);
    settings().setInt(NumKey(), mSignNum);

    show(*object, Claimed, true);
    show(*object, Overlay, true);
    show(*object, Highlight, false);
    show(*object, Waiting, false);
    setInteractable(*object, false);

    const int reward = (*Rewards())[item];
    UserInfo& user = DataInst<UserInfo>::Inst();
    user.setMyCoin(user.myCoin() + reward);
    settings().save();
    GetCoinTip::Open("GetCoinTip", reward);
    if (GameObject* indicator = mIndicator.get()) indicator->setActive(false);
}

// Hides the window without destroying it, so the loaded day and count remain in this component.
void Sign::CloseWindow(GameObject& window) {
    window.setActive(false);
}

}  // namespace gb
