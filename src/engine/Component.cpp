/*
 * Connects a component to its object, the lifecycle and the registry: a change of the enabled flag
 * is passed to Lifecycle::sync, and named messages run through Lifecycle::guard.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/RectTransform.h"

namespace gb {

Component::~Component() {
    // The registry lists raw pointers, so a component still listed must leave before it is gone.
    if (mIndexedIn) mIndexedIn->unindex(*this);
}

Transform& Component::transform() const {
    return mGameObject->transform();
}

RectTransform* Component::rectTransform() const {
    return mGameObject->rectTransform();
}

void Component::setEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // Before it is attached to an object, only the flag changes.
    if (mGameObject) Lifecycle::sync(*mGameObject);
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    // If demangling fails the raw type name is used; otherwise gb::Canvas comes out as Canvas.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("gb::", 0) == 0) name.erase(0, 4);
    return name;
}

bool Component::receiveMessage(std::string_view name, std::string_view argument) {
    auto it = mMessages.find(std::string(name));
    if (it == mMessages.end()) return false;
    Message method = it->second;  // the method may replace itself
    Lifecycle::guard(*this, name, [&] { method(argument); });
    return true;
}

}  // namespace gb
