/*
 * Works out the active level from the stored value and the third stars of chapter-ending levels,
 * and raises the stored value after a win.
 */
#include "road/ChapterProgress.h"

#include <algorithm>

#include "core/UserInfo.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

constexpr int kWonStar = 3;

int clampLevel(int id, int levelCount) {
    // The inner max keeps the bounds in order when levelCount is 0.
    return std::clamp(id, 1, std::max(1, levelCount));
}

}  // namespace

int ChapterProgress::Active(const StoredSettings& settings, int levelCount) {
    const int stored = settings.getInt(UserInfo::ACTIVECHAPTER, 1);
    int active = clampLevel(stored, levelCount);
    if (active != stored)
        Log::warning("ChapterProgress: stored active level " + std::to_string(stored) + " is out of range");
    // With 20 levels and a third star on level 10, the result is at least 11.
    for (int last = kLevelsPerChapter; last < levelCount; last += kLevelsPerChapter)
        if (settings.getInt(UserInfo::StarKey(last, kWonStar)) == 1) active = std::max(active, last + 1);
    return active;
}

void ChapterProgress::LevelWon(StoredSettings& settings, int id, int levelCount) {
    if (id % kLevelsPerChapter != 0 || id >= levelCount) return;
    // The value is only raised, so replaying an earlier chapter's last level can't move it back.
    if (settings.getInt(UserInfo::ACTIVECHAPTER, 1) < id + 1) settings.setInt(UserInfo::ACTIVECHAPTER, id + 1);
}

}  // namespace gb
