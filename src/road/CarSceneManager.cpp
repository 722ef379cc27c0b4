/*
 * Keeps one selected level and updates the arrow, the info line and the item colours around it.
 * SelectActive and OnButtonClick set the selection, and ClickPlaySelected turns its id into a
 * chapter and a place for the menu. The stored selection also tells the next click which item to
 * recolour.
 */
#include "road/CarSceneManager.h"

#include <cmath>
#include <string>

#include "core/GetLanguage.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "road/LevelItem.h"
#include "road/MainUIManager.h"

namespace gb {

using TextKey = GetLanguage::LanguageTextEnum;

void CarSceneManager::SelectActive(LevelItem& item) {
    mLastLevel = &item;
    SetInfo(item.levelConfig());
    if (GameObject* arrow = mWidgets.jiantouObj.get()) arrow->setParent(item.gameObject().parent(), true);
    // Done after the arrow has joined the same parent, so the item ends up in front of the arrow
    // as well.
    item.gameObject().setAsLastSibling();
    MoveArrowTo(item);
}

void CarSceneManager::OnButtonClick(LevelItem& item) {
    LevelItem* last = mLastLevel.get();
    if (last == &item) return;
    MoveArrowTo(item);
    // The level being left gets its resting colour back, by whether it is locked; the active level
    // keeps its own colour.
    if (last && !last->isActiveLevel())
        if (Image* image = last->levelImage())
            image->setColor(last->lockLevel() ? kLockedColor : LevelItem::kPassedColor);
    GameObject* earn = mWidgets.earnText.get();
    if (item.isActiveLevel()) {
        if (earn) earn->setActive(true);
    } else {
        if (Image* image = item.levelImage()) image->setColor(kSelectedColor);
        if (earn) earn->setActive(item.lockLevel());
    }
    mLastLevel = &item;
    SetInfo(item.levelConfig());
}

void CarSceneManager::SetInfo(const SceneConfig* levelConfig) {
    Text* info = mWidgets.matchInfoText.get();
    if (!info) return;
    if (!levelConfig) {
        info->setText("");
        return;
    }
    // Rounding to whole tenths first keeps the two printed parts consistent: 2.96 becomes 30
    // tenths and prints as 3.0.
    const long tenths = std::lround(levelConfig->distance * 10);
    info->setText(GetLanguage::Format(TextKey::levelNumber, "第{0}关", {std::to_string(levelConfig->ID)}) + "  " +
                  std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " km");
}

void CarSceneManager::ClickPlaySelected() {
    const LevelItem* selected = mLastLevel.get();
    MainUIManager* menu = MainUIManager::inst();
    if (!selected || !menu) {
        Log::warning("CarSceneManager: no selected level or no menu to play it");
        return;
    }
    // Ids count from 1. With five levels per chapter, id 7 gives index 6, so chapter 2 and place
    // 2. The chapter is opened first because ClickPlay gets only the place within it.
    const int index = selected->id() - 1;
    menu->sectionOpen(index / MainUIManager::kLevelsPerChapter + 1);
    menu->ClickPlay(index % MainUIManager::kLevelsPerChapter + 1);
}

void CarSceneManager::MoveArrowTo(const LevelItem& item) {
    if (GameObject* arrow = mWidgets.jiantouObj.get()) arrow->transform().setPosition(item.transform().position());
}

}  // namespace gb
