#include "engine/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

#include "engine/Component.h"

namespace gb {

std::size_t ComponentCast::classIndex(const Component& component) {
    if (component.mClassIndex != Component::kNoClassIndex) return component.mClassIndex;
    static std::unordered_map<std::type_index, std::size_t> indices;
    auto [it, fresh] = indices.try_emplace(std::type_index(typeid(component)), indices.size());
    (void)fresh;
    component.mClassIndex = it->second;
    return it->second;
}

}  // namespace gb
