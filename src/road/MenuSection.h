#pragma once

#include <map>
#include <string>

#include "engine/Component.h"

namespace gb {

// A menu section placed in the scene and shown or hidden by a boolean parameter ("SectionOpen", "hssOpen"):
// setting one to true shows the section with a short pop, false hides it.
class MenuSection : public Component {
public:
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;

private:
    std::map<std::string, bool, std::less<>> mParameters;
};

}  // namespace gb
