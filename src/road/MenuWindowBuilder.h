#pragma once

namespace gb {

class Resources;

// The window templates the road menu opens: the life tip, and the store, sign-in, achievement, settings,
// upgrade and car-change families.
class MenuWindowBuilder {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb
