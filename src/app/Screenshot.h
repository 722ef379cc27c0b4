#pragma once

#include <filesystem>

namespace gb {

class Engine;

// Renders the engine's current picture with a software renderer (no window needed) and writes it as a PNG.
class Screenshot {
public:
    // False (logged) when rendering or writing fails.
    static bool write(Engine& engine, const std::filesystem::path& file);
};

}  // namespace gb
