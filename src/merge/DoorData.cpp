/*
 * Turns the slot layout text into entries and live doors back into that text. Parse cuts the text
 * at commas and passes each piece to parseEntry, which yields either a checked type and car id or
 * nothing; a refused piece becomes an empty entry, so the ones behind it keep their slot. Build
 * writes the form that Parse reads, including the comma after the last slot.
 */
#include "merge/DoorData.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "core/CarArt.h"
#include "engine/Log.h"

namespace gb {
namespace {

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit, so "12x" is refused because ptr
    // falls short of the end.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<DoorData::Entry> parseEntry(std::string_view text) {
    const auto sep = text.find('_');
    if (sep == std::string_view::npos) return std::nullopt;
    const auto type = parseInt(text.substr(0, sep));
    const auto id = parseInt(text.substr(sep + 1));
    // kCarCount itself is a valid id: cars run from 1 to kCarCount, with 0 kept for the empty
    // slot.
    if (!type || !id || *type < 0 || *type > static_cast<int>(Door::DoorType::FLYBOX) || *id < 0 ||
        *id > CarArt::kCarCount)
        return std::nullopt;
    // An empty slot holds no car, and a car type always holds one.
    if ((*type == 0) != (*id == 0)) return std::nullopt;
    auto doorType = static_cast<Door::DoorType>(*type);
    if (doorType == Door::DoorType::BOX || doorType == Door::DoorType::FLYBOX) doorType = Door::DoorType::DoorCar;
    return DoorData::Entry{doorType, *id};
}

}  // namespace

std::vector<DoorData::Entry> DoorData::Parse(const std::string& text, size_t slotCount) {
    std::string_view rest = text.empty() ? std::string_view("0_0") : std::string_view(text);
    while (!rest.empty() && rest.back() == ',') rest.remove_suffix(1);
    std::vector<Entry> entries;
    size_t index = 0;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        if (index >= slotCount) {
            // The commas left in rest equal the entries behind this one: "a,b,c" has two.
            const auto after = static_cast<size_t>(std::count(rest.begin(), rest.end(), ','));
            Log::warning("DoorData: entry " + std::to_string(index) + " '" + std::string(item) + "' has no slot (" +
                         std::to_string(slotCount) + " slots); it and the " + std::to_string(after) +
                         " entries after it are dropped");
            break;
        }
        if (auto entry = parseEntry(item)) {
            entries.push_back(*entry);
        } else {
            Log::warning("DoorData: entry " + std::to_string(index) + " '" + std::string(item) +
                         "' is not a slot; slot left empty");
            entries.push_back({});
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
        ++index;
    }
    // A short text gives fewer entries than slotCount; nothing is padded.
    return entries;
}

std::string DoorData::Build(const std::vector<Handle<Door>>& doors) {
    std::string text;
    Build(doors, text);
    return text;
}

void DoorData::Build(const std::vector<Handle<Door>>& doors, std::string& text) {
    text.clear();
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room and
    // its error code goes unread.
    char number[16];
    const auto append = [&](int value) {
        const auto end = std::to_chars(number, number + sizeof number, value).ptr;
        text.append(number, end);
    };
    for (const auto& door : doors) {
        // A dead handle writes nothing, so the later doors move up one entry; AllAlive tells
        // whether that would happen.
        if (!door) continue;
        append(static_cast<int>(door->curDoorType));
        text += '_';
        append(door->carID());
        text += ',';
    }
}

bool DoorData::AllAlive(const std::vector<Handle<Door>>& doors) {
    for (const auto& door : doors)
        if (!door) return false;
    return true;
}

}  // namespace gb
