// Writes the game's sound files: every clip of SoundDesign as <folder>/<resource path>.wav (default folder: the
// game's resources). Run it again after changing a sound's notes; a designer may replace any file instead.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "SoundDesign.h"
#include "engine/Resources.h"
#include "engine/WavWriter.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : gb::Resources::defaultRoot();
    int failed = 0;
    for (const auto& [path, clip] : gb::SoundDesign::clips()) {
        const std::filesystem::path file = folder / (path + ".wav");
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (!gb::WavWriter::writeFile(file, clip)) {
            ++failed;
            continue;
        }
        std::printf("%s: %.2f s\n", file.string().c_str(), clip.duration());
    }
    return failed == 0 ? 0 : 1;
}
