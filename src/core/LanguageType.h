#pragma once

namespace gb {

// The build's language mode: MULTI lets the player choose at the first start, the others fix the language.
enum class LanguageType { MULTI = 0, CHINESE = 1, ENGLISH = 2, KOREA = 3 };

}  // namespace gb
