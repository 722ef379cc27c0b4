#pragma once

namespace gb {

class Resources;

// The templates of the localisation: the first-start language chooser "UI/LanguageInit".
class Localisation {
public:
    static void registerContent(Resources& resources);
};

}  // namespace gb
