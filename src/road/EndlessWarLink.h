#pragma once

#include <functional>

namespace gb {

// The battle's link to the endless-war generator, which fills the hooks when it is registered. Unset hooks read
// as level mode at difficulty 0 with nothing to run.
class EndlessWarLink {
public:
    struct Hooks {
        std::function<bool()> isFinity;         // the endless war is on
        std::function<int()> levelDiffcute;     // difficulty 0..100
        std::function<void()> finityWarUpdate;  // one frame of the generator
    };
    static Hooks& hooks();

    static bool IsFinity();
    static int LevelDiffcute();
    static void FinityWarUpdate();
};

}  // namespace gb
