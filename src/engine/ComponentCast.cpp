/*
 * Numbers component classes from 0 in the order they are first seen and keeps every listed cast
 * table as wide as that count.
 */
#include "engine/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

#include "engine/Component.h"

namespace gb {
namespace {
std::unordered_map<std::type_index, std::size_t>& classIndices() {
    static std::unordered_map<std::type_index, std::size_t> indices;
    return indices;
}
}  // namespace

std::vector<ComponentCast::Table*>& ComponentCast::tables() {
    static std::vector<Table*> all;
    return all;
}

std::size_t ComponentCast::classCount() {
    return classIndices().size();
}

bool ComponentCast::list(Table& table) {
    // A table made late starts with a row for each class numbered so far.
    table.resize(classCount(), kUnknown);
    tables().push_back(&table);
    return true;
}

std::size_t ComponentCast::classIndex(const Component& component) {
    if (component.mClassIndex != Component::kNoClassIndex) return component.mClassIndex;
    // classCount() is read before the insertion, so with three classes known the new one gets
    // number 3.
    auto [it, fresh] = classIndices().try_emplace(std::type_index(typeid(component)), classCount());
    if (fresh)
        for (Table* table : tables()) table->resize(classCount(), kUnknown);
    component.mClassIndex = it->second;
    return it->second;
}

}  // namespace gb
