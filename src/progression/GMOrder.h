#pragma once

#if GB_DEVELOPER

#include <string>

#include "engine/Component.h"

namespace gb {

// Developer builds only: buttons that grant merge-mode money and diamonds.
class GMOrder : public Component {
public:
    static constexpr const char* kMoney = "100000000";
    static constexpr const char* kDiamond = "10000";

    void GetMoney();
    void GetDiamond();
    void GetAllCar() {}

    // Not read.
    std::string AddMoney = "10";
};

}  // namespace gb

#endif
