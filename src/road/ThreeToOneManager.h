#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/DataInst.h"

namespace gb {

class ObjectPool;

// The enemy list text and the weighted draws that read it. Entries are "name$weight": a template name under
// "AICars/" and a decimal weight. Reached as DataInst<ThreeToOneManager>::Inst().
class ThreeToOneManager {
public:
    // The entries of the text resource at path: line feeds, spaces, tabs and carriage returns removed, a
    // trailing "#" dropped, split on "#". A missing text, and every entry that is not a name, "$" and a finite
    // weight of at least 0, is logged and left out.
    std::vector<std::string> GetEnemyTxt(std::string_view path) const;
    // count names drawn with repetition by the entries' weights; empty (logged) when no entry is valid.
    std::vector<std::string> ControllerRandomExtract(const std::vector<std::string>& list, int count) const;
    static int Inder(const std::vector<float>& weights);
    // Registers the template at path ("{0}" replaced by name) in the pool unless it already holds it: 5
    // preloaded, at most limitAmount live, the oldest reused at the limit. False (logged "模型预制名称错误")
    // when no such template exists.
    bool AddGameObjectPool(ObjectPool& pool, const std::string& name, const std::string& path,
                           size_t limitAmount) const;

private:
    friend class DataInst<ThreeToOneManager>;
    ThreeToOneManager() = default;
};

}  // namespace gb
