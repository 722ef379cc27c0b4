#pragma once

#include <exception>
#include <string_view>

namespace gb {

class Component;
class GameObject;

// Brings components' awake/enable state in line with their objects, and runs every callback inside the guard.
class Lifecycle {
public:
    // Delivers the awake, onEnable and onDisable calls that the object's and its children's current state calls for.
    static void sync(GameObject& object);
    // onDisable then onDestroy for every component of the object and its children.
    static void teardown(GameObject& object);
    static void teardown(Component& component);
    // Runs one callback; an exception ends it and is logged with the component's type and the callback's name.
    // The body is called as given (no type-erased copy), so guarding costs no allocation.
    template <class Body>
    static void guard(Component& component, std::string_view callback, Body&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            logFailure(component, callback, e.what());
        } catch (...) {
            logFailure(component, callback, nullptr);
        }
    }

private:
    // what: the exception's text, or null for an exception that is not a std::exception.
    static void logFailure(Component& component, std::string_view callback, const char* what);
    static void syncComponent(Component& component, bool live);
};

}  // namespace gb
