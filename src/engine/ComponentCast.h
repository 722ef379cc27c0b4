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
// indexed by a small number given to each class: later casts cost an index, never a type-name compare.
// Main thread only, like every component.
class ComponentCast {
public:
    template <class T>
    static T* to(const Component& component) {
        using Target = std::remove_const_t<T>;
        std::vector<std::ptrdiff_t>& offsets = table<Target>();
        const std::size_t index = classIndex(component);
        if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);
        std::ptrdiff_t& offset = offsets[index];
        auto* base = const_cast<char*>(reinterpret_cast<const char*>(&component));
        if (offset == kUnknown) {
            auto* cast = dynamic_cast<Target*>(const_cast<Component*>(&component));
            offset = cast ? reinterpret_cast<char*>(cast) - base : kNotA;
        }
        return offset == kNotA ? nullptr : reinterpret_cast<Target*>(base + offset);
    }

    // The number of the component's class, given on first sight and kept on the component.
    static std::size_t classIndex(const Component& component);

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();

    template <class Target>
    static std::vector<std::ptrdiff_t>& table() {
        static std::vector<std::ptrdiff_t> offsets;
        return offsets;
    }
};

}  // namespace gb
