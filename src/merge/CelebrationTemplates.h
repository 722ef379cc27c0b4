#pragma once

namespace gb {

class Resources;

// Templates of the level-up and new-car panels, their skill reel, and the gift box.
class CelebrationTemplates {
public:
    static void registerAll(Resources& resources);
};

}  // namespace gb
