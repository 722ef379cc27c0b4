/*
 * Stores each named switch and applies its latest value to the section's visibility.
 */
#include "road/MenuSection.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace gb {
namespace {

constexpr float kPopFrom = 0.9f;
constexpr float kSectionPopTime = 0.2f;

}  // namespace

void MenuSection::SetBool(const std::string& parameter, bool value) {
    mParameters[parameter] = value;
    gameObject().setActive(value);
    if (!value) return;
    // Restarts from 0.9 on each opening, even if already shown.
    transform().setLocalScale(kPopFrom);
    Tweens::localScale(transform(), {1, 1}, kSectionPopTime);
}

bool MenuSection::GetBool(const std::string& parameter) const {
    auto it = mParameters.find(parameter);
    // A parameter never set reads as false and isn't added.
    return it != mParameters.end() && it->second;
}

}  // namespace gb
