#pragma once

namespace gb {

class Resources;

// Templates of the tutorial overlay "UI/TafangStudy" (the highlight mask and the merge target) and of its
// pointer hand "Study/Hand".
class StudyTemplates {
public:
    static void registerAll(Resources& resources);
};

}  // namespace gb
