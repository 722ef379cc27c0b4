/*
 * Fills an achievement list from the config tables and the stored event counters, and pays out
 * rewards. start reads the table size and lights the dot; ClickAchievWindow rebuilds the rows
 * through CreateItems, where SetAchive sorts each one into claimed, claimable or in progress. A
 * tap on a claimable row reaches OnClickAchievlButton, which checks the stored state again before
 * paying. The list type selects the table, the setting keys and the dot, so it must be set before
 * start runs.
 */
#include "progression/Achievement.h"

#include <algorithm>

#include "core/CurrentProfile.h"
#include "core/GetConfig.h"
#include "core/GetLanguage.h"
#include "core/SoundManager.h"
#include "core/StoredDate.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredWriteGroup.h"
#include "engine/Text.h"
#include "progression/AchievementKind.h"

namespace gb {
namespace {

constexpr Color kWhite = Color::hex(0xFFFFFF);
// Where the list content waits before the layout places it.
constexpr Vec2 kContentStart{0, -2000};

std::string todayText() {
    return StoredDate::today().toText();
}

// Looks up a text two levels down by child index, so the template's child order matters; a missing
// level gives null.
Text* textAt(GameObject& item, std::size_t area, std::size_t child) {
    GameObject* parent = item.child(area);
    GameObject* object = parent ? parent->child(child) : nullptr;
    return object ? object->getComponent<Text>() : nullptr;
}

Text* stateLabel(GameObject& item) {
    GameObject* badge = item.child(1);
    GameObject* label = badge ? badge->child(0) : nullptr;
    return label ? label->getComponent<Text>() : nullptr;
}

void setState(GameObject& item, const std::string& text, Color color) {
    if (GameObject* badge = item.child(1))
        if (Image* image = badge->getComponent<Image>()) image->setColor(color);
    if (Text* label = stateLabel(item)) {
        label->setText(text);
        label->setColor(color);
    }
}

// The bar [2] under the description, filled to the part of the target reached.
void setProgress(GameObject& item, float reached) {
    // The fill amount is clamped, so a counter beyond its target still shows a full bar.
    GameObject* bar = item.child(2);
    GameObject* fill = bar ? bar->child(0) : nullptr;
    if (Image* image = fill ? fill->getComponent<Image>() : nullptr)
        image->setFillAmount(std::clamp(reached, 0.0f, 1.0f));
}

std::string word(GetLanguage::LanguageTextEnum key, const char* fallback) {
    const std::string text = GetLanguage::GetInst().SetLanguage(key);
    // An empty translation gives the fallback, so a badge never ends up blank.
    return text.empty() ? fallback : text;
}

}  // namespace

void Achievement::start() {
    const GetConfig& config = GetConfig::GetInst();
    // Until this has run the count is 0, and CreateItems would produce an empty list.
    mAchievementCount = mCurAchievementType == Daily ? config.achievementDaysConfig().GetCount()
                                                     : config.achievementsConfig().GetCount();
    SetRed();
}

const AchievementConfig* Achievement::Record(int id) const {
    const GetConfig& config = GetConfig::GetInst();
    // The daily table is searched by ID, not by position; an unknown ID gives null, which callers
    // must check.
    if (mCurAchievementType == Daily) {
        for (const AchievementDayConfig& record : config.achievementDaysConfig().records())
            if (record.ID == id) return &record;
        return nullptr;
    }
    return config.achievementsConfig().GetIDCfg(id);
}

bool Achievement::IsClaimed(const AchievementConfig& achievement) const {
    // A daily claim stores its date rather than a flag, so it lapses by itself the next day
    // without a reset.
    if (mCurAchievementType == Daily)
        return settings().getString(UserInfo::IsDayAchievementKey(achievement.ID)) == todayText();
    return settings().getInt(UserInfo::IsAchievementKey(achievement.ID)) == 1;
}

bool Achievement::isRed(const AchievementConfig& achievement, const UserInfo::CounterKeys& keys) const {
    if (IsClaimed(achievement)) return false;
    // The day counter counts only if its date is today's; yesterday's 5 of 5 is not claimable
    // today. Nothing is written here, unlike in SetAchive.
    if (mCurAchievementType == Daily)
        return settings().getString(keys.date) == todayText() && settings().getInt(keys.day) >= achievement.count;
    return settings().getInt(keys.total) >= achievement.count;
}

bool Achievement::FindRed() const {
    // Ids are expected to run from 0 to the count minus one.
    for (int id = 0; id < mAchievementCount; ++id) {
        const AchievementConfig* record = Record(id);
        // A missing record yields a kind without a counter, so the test below also protects the
        // dereference of record.
        const AchievementKind kind = record ? AchievementKind::Of(record->type) : AchievementKind{};
        if (kind.counter && isRed(*record, UserInfo::EventCounterKeys(*kind.counter))) return true;
    }
    return false;
}

void Achievement::SetRed() {
    // Only switches the dot on; with nothing to claim it stays as it was.
    if (FindRed()) ShowDot(true);
}

void Achievement::ShowDot(bool visible) {
    if (GameObject* dot = gameObject().child(mCurAchievementType == Daily ? 1 : 0)) dot->setActive(visible);
}

void Achievement::ClickAchievWindow(GameObject& window) {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    window.setActive(true);
    // Rebuilding on every opening brings in counters that changed since the last one.
    CreateItems();
}

void Achievement::CreateItems() {
    GameObject* content = mAchievementParent.get();
    if (!content) {
        Log::error("Achievement: the list has no content object");
        return;
    }
    for (const auto& child : content->children()) GameObject::destroy(child.get());
    // SetAchive counts the claimed rows anew and uses the number to position rows, so it has to
    // start from zero.
    mGetedCount = 0;
    if (RectTransform* rect = content->rectTransform()) rect->setAnchoredPosition(kContentStart);
    Resources& resources = Engine::current().resources();
    for (int id = 0; id < mAchievementCount; ++id) {
        const AchievementConfig* record = Record(id);
        if (!record) {
            Log::error("Achievement: list " + std::to_string(mCurAchievementType) + " has no record " +
                       std::to_string(id));
            continue;
        }
        GameObject* item = resources.instantiate("UI/missionItem", content);
        if (!item) return;
        item->setName("Item" + std::to_string(id));
        const AchievementKind kind = AchievementKind::Of(record->type);
        // Kinds without a counter skip this and keep the badge, bar and button as the template
        // made them.
        if (kind.counter) SetAchive(*item, *record, UserInfo::EventCounterKeys(*kind.counter));
        if (Text* description = textAt(*item, 0, 0)) description->setText(kind.Describe(record->count));
        if (Text* amount = textAt(*item, 0, 2)) amount->setText("X" + std::to_string(record->reward));
        // Reward type 2 is diamonds; for other types the template's own icon stays.
        if (record->rewardType == 2 && mDiamondSprite)
            if (GameObject* area = item->child(0))
                if (GameObject* icon = area->child(1))
                    if (Image* image = icon->getComponent<Image>()) image->setSprite(mDiamondSprite);
    }
}

void Achievement::SetAchive(GameObject& item, const AchievementConfig& achievement, const UserInfo::CounterKeys& keys) {
    if (IsClaimed(achievement)) {
        // Claimed rows gather at the end, claimable ones go to the front and those in progress
        // stay between.
        item.setAsLastSibling();
        ShowClaimed(item);
        ++mGetedCount;
        return;
    }
    // A counter left from another day is restarted and stamped with today's date before it is
    // read, so drawing the daily list can write to the settings.
    if (mCurAchievementType == Daily && settings().getString(keys.date) != todayText()) {
        settings().setString(keys.date, todayText());
        settings().setInt(keys.day, 0);
    }
    const int have = settings().getInt(mCurAchievementType == Daily ? keys.day : keys.total);
    if (have >= achievement.count) {
        item.setAsFirstSibling();
        ShowClaimable(item, achievement.ID);
        ShowDot(true);
        return;
    }
    ShowProgress(item, have, achievement.count);
    // Puts the row just before the claimed block: with 5 children and 2 claimed, 5 - 2 - 1 = 2,
    // leaving indices 3 and 4 to the claimed ones.
    const int position = static_cast<int>(item.parent()->childCount()) - mGetedCount - 1;
    item.setSiblingIndex(std::max(0, position));
}

void Achievement::ShowClaimed(GameObject& item) {
    if (Button* button = item.getComponent<Button>()) button->setInteractable(false);
    setState(item, word(GetLanguage::LanguageTextEnum::geted, "Claimed"), kWhite);
    setProgress(item, 1);
}

void Achievement::ShowClaimable(GameObject& item, int id) {
    setState(item, word(GetLanguage::LanguageTextEnum::get, "Claim"), mColors[1]);
    setProgress(item, 1);
    if (Button* button = item.getComponent<Button>()) {
        button->setInteractable(true);
        // Clearing first keeps a single claim listener on the button, so one tap makes one claim.
        button->onClick().removeAllListeners();
        // The handle is checked at the tap because a rebuild of the list may have destroyed the
        // row by then.
        button->onClick().addListener(*this, [this, id, handle = Handle<GameObject>(&item)] {
            if (GameObject* target = handle.get()) OnClickAchievlButton(id, *target);
        });
    }
}

void Achievement::ShowProgress(GameObject& item, int have, int count) {
    if (Button* button = item.getComponent<Button>()) button->setInteractable(false);
    setState(item, std::to_string(have) + "/" + std::to_string(count), mColors[0]);
    // A target of zero or less shows an empty bar instead of dividing by it; 4 of 5 fills 0.8.
    setProgress(item, count > 0 ? static_cast<float>(have) / static_cast<float>(count) : 0);
}

void Achievement::OnClickAchievlButton(int id, GameObject& item) {
    const AchievementConfig* record = Record(id);
    const AchievementKind kind = record ? AchievementKind::Of(record->type) : AchievementKind{};
    // The stored state decides, not the row's look: a second claim is refused, and so is a daily
    // row drawn before midnight and tapped after it.
    if (!kind.counter || !isRed(*record, UserInfo::EventCounterKeys(*kind.counter))) {
        Log::warning("Achievement: item " + std::to_string(id) + " is not claimable");
        return;
    }
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    // Opened before the first write, so the reward and its claimed mark fall within the same
    // group, which lasts until the function returns.
    StoredWriteGroup claim(settings());
    UserInfo& user = DataInst<UserInfo>::Inst();
    if (record->rewardType == 2) user.setMyDiamond(user.myDiamond() + record->reward);
    if (record->rewardType == 1) user.setMyCoin(user.myCoin() + record->reward);
    if (mCurAchievementType == Daily) {
        settings().setString(UserInfo::IsDayAchievementKey(id), todayText());
    } else {
        settings().setInt(UserInfo::IsAchievementKey(id), 1);
    }
    settings().save();
    ShowClaimed(item);

    // The dot goes off and comes back if another row can still be claimed. This row's label was
    // already changed by ShowClaimed, so it no longer matches.
    ShowDot(false);
    // Must be the same word ShowClaimable puts on the badge, since rows are recognised by their
    // label text.
    const std::string claimable = word(GetLanguage::LanguageTextEnum::get, "Claim");
    if (GameObject* content = mAchievementParent.get())
        for (const auto& other : content->children())
            if (Text* label = stateLabel(*other); label && label->text() == claimable) ShowDot(true);
}

}  // namespace gb
