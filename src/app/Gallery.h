#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/GalleryEntry.h"
#include "app/TextProblem.h"

namespace gb {

class Screenshot;

// Renders gallery entries in each language to PNG files OUTDIR/<language>/<entry>.png and checks each picture's
// labels (TextCheck), printing every problem found.
class Gallery {
public:
    struct Language {
        std::string_view code;    // folder name: "zh", "en", "ko"
        std::string_view stored;  // the stored LANGUAGE text
    };
    static const std::vector<Language>& languages();

    // Renders the entries named in `only` (all when empty) in the languages of `codes` (all when empty); the
    // number of problems found, or -1 (with a message) for an unknown name or an output that cannot be written.
    static int run(const std::filesystem::path& outDir, const std::vector<std::string>& codes,
                   const std::vector<std::string>& only, std::FILE* out);

private:
    static std::vector<TextProblem> renderOne(const GalleryEntry& entry, const Language& language, Screenshot& shot,
                                              const std::filesystem::path& file, bool& reached);
};

}  // namespace gb
