#include "progression/ForbiddenWords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace gb {

void ForbiddenWords::AppendTo(std::vector<std::string>& words) {
    const std::filesystem::path folder = Engine::current().resources().root() / kFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::warning("no forbidden-word lists under " + folder.string());
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string word;
        for (char c : text.str() + "\n") {
            if (c != '\n' && c != '\r') {
                word += c;
                continue;
            }
            if (!word.empty()) words.push_back(word);
            word.clear();
        }
    }
}

std::string ForbiddenWords::FindIn(std::string_view text, const std::vector<std::string>& words) {
    for (const std::string& word : words)
        if (!word.empty() && text.find(word) != std::string_view::npos) return word;
    return "";
}

}  // namespace gb
