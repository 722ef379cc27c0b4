#pragma once

#include <string>
#include <string_view>

namespace gb {

// The language texts stored under LANGUAGE: "CHINESE", "ENGLISH" and "KOREA".
class StoredLanguage {
public:
    static bool IsKnown(std::string_view language);
    // The stored text of the build's fixed language; empty for a build whose player chooses, or when the scene
    // holds no build settings.
    static std::string OfBuild();
    // The language whose table is to be loaded: the stored one, or for an unknown stored text (logged) the
    // build's language. Empty when nothing usable is stored (the English table).
    static std::string ToLoad();
    // A build with a fixed language stores it and completes the first start, a Chinese build on every start;
    // a build whose player chooses leaves both to the language chooser.
    static void ApplyBuild();
};

}  // namespace gb
