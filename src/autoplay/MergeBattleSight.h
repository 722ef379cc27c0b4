#pragma once

namespace gb {

class TafangUIManager;

// What the merge battle strip shows at a moment, read from the real scene: the enemies alive inside the battle
// zone, and how far the war cars cover each other (the largest area two of them share, as a fraction of one
// car's area; 0 when none touch).
class MergeBattleSight {
public:
    struct View {
        int enemies = 0;
        float worstOverlap = 0;
    };

    static View look(const TafangUIManager& manager);
};

}  // namespace gb
