#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace gb {

class Component;

// Casts a component to a class it may be (a base, a mixin such as Drawable, or its own class). The answer
// depends only on the component's class, so it is worked out once per class and target and kept in a table
// indexed by a small number given to each class: later casts cost an index, never a type-name compare. Every
// table has a row for every class numbered so far (a new class widens them all when it is numbered, as its first
// component is made), so a cast in a frame never grows one. Main thread only, like every component.
class ComponentCast {
public:
    template <class T>
    static T* to(const Component& component) {
        using Target = std::remove_const_t<T>;
        std::vector<std::ptrdiff_t>& offsets = table<Target>();
        std::ptrdiff_t& offset = offsets[keptIndex(component)];
        auto* base = const_cast<char*>(reinterpret_cast<const char*>(&component));
        if (offset == kUnknown) {
            auto* cast = dynamic_cast<Target*>(const_cast<Component*>(&component));
            offset = cast ? reinterpret_cast<char*>(cast) - base : kNotA;
        }
        return offset == kNotA ? nullptr : reinterpret_cast<Target*>(base + offset);
    }

    // Makes the table of casts to T, if not made yet: called as a component of class T is made, so the first
    // look-up of a T in a frame builds nothing.
    template <class T>
    static void prepare() {
        table<std::remove_const_t<T>>();
    }

    // The number of the component's class, given on first sight and kept on the component.
    static std::size_t classIndex(const Component& component);

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();

    // The number kept on the component, read inline; a template only so that it is read where the component's
    // class is complete.
    template <class C>
    static std::size_t keptIndex(const C& component) {
        const std::size_t kept = component.mClassIndex;
        return kept != C::kNoClassIndex ? kept : classIndex(component);
    }

    using Table = std::vector<std::ptrdiff_t>;
    // Every table made so far; a class numbered later adds a row to each.
    static std::vector<Table*>& tables();
    static std::size_t classCount();
    static bool list(Table& table);

    template <class Target>
    static Table& table() {
        static Table offsets;
        [[maybe_unused]] static const bool listed = list(offsets);
        return offsets;
    }
};

}  // namespace gb
