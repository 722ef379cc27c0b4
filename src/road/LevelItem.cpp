/*
 * Sets up one level button from its object's name. At start it parses the level number, copies
 * that level's configuration and compares the number with the active level from ChapterProgress to
 * choose the look and the lock flag. Selection and taps are passed to the CarSceneManager two
 * levels up. The widgets have to be set before start runs, since start colours and labels them.
 */
#include "road/LevelItem.h"

#include <algorithm>
#include <charconv>

#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "road/CarSceneManager.h"
#include "road/ChapterProgress.h"

namespace gb {
namespace {

// The level number of an item's name, clamped to the table's ids 1..count; a name that is no number is 1.
int parseLevel(const std::string& name, int count) {
    // The whole name has to be a number: "12a" parses as 12 but stops before the end, so it is
    // reset to 1.
    int id = 1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size()) {
        Log::warning("LevelItem: the name \"" + name + "\" is not a level number; using 1");
        id = 1;
    }
    // The inner max keeps the range valid when the table is empty, and "0" becomes 1.
    const int clamped = std::clamp(id, 1, std::max(1, count));
    if (clamped != id) Log::warning("LevelItem: level " + name + " is not in the scenes table");
    return clamped;
}

}  // namespace

void LevelItem::setWidgets(Image* levelImage, Image* matchImage, Text* nameText) {
    mLevelImage = levelImage;
    mMatchImage = matchImage;
    mNameText = nameText;
}

void LevelItem::start() {
    GameObject* parent = gameObject().parent();
    mSceneManager = parent && parent->parent() ? parent->parent()->getComponent<CarSceneManager>() : nullptr;
    if (Text* label = mNameText.get()) label->setText(gameObject().name());
    const ScenesConfig& scenes = GetConfig::GetInst().scenesConfig();
    mId = parseLevel(gameObject().name(), scenes.GetCount());
    // Keeps its own copy. If the table has no entry for the id, the optional stays empty and
    // levelConfig returns null.
    if (const SceneConfig* config = scenes.GetIDCfg(mId)) mLevelConfig = *config;

    // Lower numbers than the active one are passed and higher ones locked. The id, configuration
    // and active flag are set before SelectActive, because the manager receives this item there.
    const int active = ChapterProgress::Active(Engine::current().settings(), scenes.GetCount());
    CarSceneManager* manager = mSceneManager.get();
    if (mId == active) {
        mIsActiveLevel = true;
        if (Image* image = mLevelImage.get()) image->setColor(Color::yellow());
        if (manager) manager->SelectActive(*this);
    } else if (mId < active) {
        if (Image* image = mLevelImage.get()) image->setColor(kPassedColor);
    } else {
        mLockLevel = true;
        if (Image* lock = mMatchImage.get()) {
            lock->setSprite(manager ? manager->lockSprite() : nullptr);
            lock->gameObject().setActive(true);
        }
    }
    if (!manager) {
        Log::error("LevelItem " + gameObject().name() + ": no CarSceneManager two levels up");
        return;
    }
    // The manager is fetched through its handle at each tap, so a tap after the manager has gone
    // does nothing.
    if (Button* button = getComponent<Button>())
        button->onClick().addListener(*this, [this] {
            if (CarSceneManager* m = mSceneManager.get()) m->OnButtonClick(*this);
        });
}

}  // namespace gb
