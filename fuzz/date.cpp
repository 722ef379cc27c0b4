// The stored date text: a parsed date is valid and prints back to the same text; anything else reads as the
// smallest date through StoredDate.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/StoredDate.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
std::unique_ptr<gb::Engine> engine;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gb::Log::setEchoToStderr(false);
    engine = std::make_unique<gb::Engine>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<gb::DateTime> parsed = gb::DateTime::parse(text);
    engine->settings().setString("Date", text);
    const gb::DateTime read = gb::StoredDate::read("Date");
    if (parsed) {
        if (!parsed->isValid() || parsed->toText() != text || read != *parsed) std::abort();
        // Arithmetic stays within the span and is undone by the opposite step.
        const gb::DateTime later = parsed->addSeconds(86400);
        if (!later.isValid() || later < *parsed) std::abort();
        if (later != gb::DateTime::maxValue() && later.addSeconds(-86400) != *parsed) std::abort();
        (void)parsed->dayOfWeek();
    } else if (read != gb::DateTime::minValue()) {
        std::abort();
    }
    return 0;
}
