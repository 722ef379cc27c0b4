#pragma once

namespace gb {

class StoredSettings;

// Which level the level map marks active (stored ACTIVECHAPTER): winning the last level of a chapter opens the
// next chapter at its first level. Profiles that won a chapter's last level before this was stored open it too,
// read from the level's stored third star.
class ChapterProgress {
public:
    static constexpr int kLevelsPerChapter = 5;

    // The active level, 1..levelCount.
    static int Active(const StoredSettings& settings, int levelCount);
    // After winning level `id`: raises the active level to the next chapter's first when `id` ends a chapter.
    static void LevelWon(StoredSettings& settings, int id, int levelCount);
};

}  // namespace gb
