/*
 * Reads word lists from a resource folder into a vector and finds the first listed word inside a
 * text.
 */
#include "progression/ForbiddenWords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Utf8.h"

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
    // Directory order is unspecified; sorting keeps the word order stable, and with it which match
    // FindIn returns.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        const std::string text = read.str();
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            Log::warning("forbidden-word list " + file.string() + " is empty or unreadable");
            continue;
        }
        // A file counts as UTF-8 when it has no zero byte and sanitizing leaves its length
        // unchanged; otherwise the whole file is skipped.
        if (text.find('\0') != std::string::npos || Utf8::sanitized(text).size() != text.size()) {
            Log::warning("forbidden-word list " + file.string() + " is not UTF-8 text; skipped");
            continue;
        }
        std::string word;
        // The added line break flushes a last word that has none. In "\r\n" the second character
        // finds an empty word, which is dropped.
        for (char c : text + "\n") {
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
    // Matches bytes exactly, so case matters. An empty word would be found in any text and is
    // passed over.
    for (const std::string& word : words)
        if (!word.empty() && text.find(word) != std::string_view::npos) return word;
    return "";
}

}  // namespace gb
