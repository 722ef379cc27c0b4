// The slot layout text: any text gives at most one entry per slot, each of a known type and a car id 0..20.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "merge/DoorData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gb::Log::setEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t slots = data[0] % 16;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<gb::DoorData::Entry> entries = gb::DoorData::Parse(text, slots);
    if (entries.size() > slots) std::abort();
    for (const gb::DoorData::Entry& e : entries) {
        const int type = static_cast<int>(e.type);
        if (e.carID < 0 || e.carID > 20 || type < 0 || type > 4) std::abort();
        if (e.type == gb::Door::DoorType::FLYBOX) std::abort();  // boxes come back as garage cars
    }
    return 0;
}
