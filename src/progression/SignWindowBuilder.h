#pragma once

#include <memory>

#include "engine/GameObject.h"

namespace gb {

class Resources;

// The daily sign-in window: "UI/SignIn" runs the cumulative cycle over seven items.
class SignWindowBuilder {
public:
    static constexpr int kItems = 7;
    // The window with `items` items on the cycle rule signType (Sign::Cumulative or Sign::Consecutive).
    static std::unique_ptr<GameObject> build(int signType, int items = kItems);
    static void registerTemplates(Resources& resources);
};

}  // namespace gb
