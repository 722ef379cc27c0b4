// The time service's answer: any text gives a valid local date or nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "progression/NetworkTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gb::Log::setEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<gb::DateTime> now = gb::NetworkTime::ParseAnswer(text);
    if (now && !now->isValid()) std::abort();
    return 0;
}
