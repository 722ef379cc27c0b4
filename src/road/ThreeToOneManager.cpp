/*
 * Reads weighted enemy lists, draws names from them and prepares object pools for the templates. A
 * list is text of "name$weight" entries separated by '#'. GetEnemyTxt returns the valid entries
 * still in that form, and ControllerRandomExtract parses them again to draw. AddGameObjectPool can
 * then register a name's template with a pool.
 */
#include "road/ThreeToOneManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Resources.h"
#include "road/WeightedPick.h"

namespace gb {

namespace {

constexpr size_t kPreload = 5;

struct Entry {
    std::string name;
    float weight = 0;
};

// The name and weight of "name$weight", or nothing when it is not of that form.
std::optional<Entry> parseWeightedName(std::string_view text) {
    const size_t dollar = text.find('$');
    // A missing '$' or an empty name makes the entry invalid.
    if (dollar == std::string_view::npos || dollar == 0) return std::nullopt;
    std::string_view number = text.substr(dollar + 1);
    float weight = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), weight);
    // The number must use up all remaining text, so "a$2x" is refused. Infinite, NaN and negative
    // weights are refused too, since they make no sense as shares in a draw; zero is accepted.
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(weight) || weight < 0)
        return std::nullopt;
    return Entry{std::string(text.substr(0, dollar)), weight};
}

}  // namespace

std::vector<std::string> ThreeToOneManager::GetEnemyTxt(std::string_view path) const {
    std::optional<std::string> text = Engine::current().resources().text(path);
    if (!text) {
        Log::error("enemy list " + std::string(path) + " is missing");
        return {};
    }
    std::string packed;
    // Whitespace is removed everywhere, inside names as well, so a list may be spread over several
    // lines.
    for (char c : *text)
        if (c != '\n' && c != ' ' && c != '\t' && c != '\r') packed += c;
    // One closing '#' is allowed: "a$1#b$2#" gives two entries and no error.
    if (!packed.empty() && packed.back() == '#') packed.pop_back();
    std::vector<std::string> entries;
    size_t begin = 0;
    // The <= lets an empty piece after a last '#' be seen: "a$1##" loses one '#', and the empty
    // entry left over is logged as malformed.
    while (begin <= packed.size() && !packed.empty()) {
        size_t end = packed.find('#', begin);
        if (end == std::string::npos) end = packed.size();
        std::string entry = packed.substr(begin, end - begin);
        if (parseWeightedName(entry))
            entries.push_back(std::move(entry));
        else
            Log::error("enemy list " + std::string(path) + ": malformed entry \"" + entry + "\"");
        begin = end + 1;
    }
    if (entries.empty()) Log::error("enemy list " + std::string(path) + " has no entries");
    return entries;
}

std::vector<std::string> ThreeToOneManager::ControllerRandomExtract(const std::vector<std::string>& list,
                                                                    int count) const {
    std::vector<std::string> names;
    std::vector<float> weights;
    for (const std::string& text : list) {
        // Names and weights are added together, so an index drawn from the weights always fits the
        // names; invalid entries are skipped in both.
        if (std::optional<Entry> entry = parseWeightedName(text)) {
            names.push_back(entry->name);
            weights.push_back(entry->weight);
        }
    }
    // Stops before the draw, which would otherwise index into an empty list.
    if (names.empty()) {
        Log::error("enemy list: no valid entry to draw from");
        return {};
    }
    std::vector<std::string> drawn;
    // Each draw uses the full list, so the same name can come up more than once; a count of zero
    // or less gives an empty result.
    for (int i = 0; i < count; ++i) drawn.push_back(names[static_cast<size_t>(Inder(weights))]);
    return drawn;
}

int ThreeToOneManager::Inder(const std::vector<float>& weights) {
    return WeightedPick::Inder(weights);
}

bool ThreeToOneManager::AddGameObjectPool(ObjectPool& pool, const std::string& name, const std::string& path,
                                          size_t limitAmount) const {
    std::string resolved = path;
    // Only the first "{0}" is replaced: "Enemy/{0}" with the name "a" becomes "Enemy/a". A path
    // without it is used as it is.
    if (size_t at = resolved.find("{0}"); at != std::string::npos) resolved.replace(at, 3, name);
    // A limit other than zero means the template is already registered; its first limit stays and
    // nothing is preloaded again.
    if (pool.limit(resolved) != 0) return true;
    if (!Engine::current().resources().hasTemplate(resolved)) {
        Log::error("模型预制名称错误" + name);
        return false;
    }
    pool.setLimit(resolved, limitAmount);
    // Preloading never exceeds the pool's limit: a limit of 3 preloads 3, a limit of 20 preloads
    // 5.
    pool.preload(resolved, std::min(kPreload, limitAmount));
    return true;
}

}  // namespace gb
