#pragma once

namespace gb {

class Resources;

// The window templates the road menu opens: the life tip, the store, sign-in and achievement families, and the
// windows of features still to come (
// settings, car change, the upgrade panel) as "coming soon" windows under their own
// paths, to be replaced by the real ones.
class MenuWindowBuilder {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb
