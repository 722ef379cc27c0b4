#pragma once

namespace gb {

class Engine;

// The merge war-car mode's content: car pictures, sounds, the slot and top-bar templates and the scenes
// "Home" (with the language chooser it may open) and "Tafang".
class MergeMode {
public:
    static void registerContent(Engine& engine);
};

}  // namespace gb
