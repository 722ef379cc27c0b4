/*
 * Reads the program's arguments from left to right into a CommandLine, and stops at the first one
 * it cannot use with a message in the caller's string. An argument that starts with two dashes is
 * split at its first '='; an option that needs a value takes it from there or from the next
 * argument. The options read so far are dropped on failure, so the caller gets a full result or
 * none. When an option is repeated, the later value replaces the earlier one.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace gb {
namespace {

// The non-empty items of a comma-separated list.
std::vector<std::string> splitList(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        // Without a comma, find gives npos, so substr takes the whole rest and the list is then
        // emptied to end the loop. "zh,,en" gives "zh" and "en": the empty item between the commas
        // is skipped.
        const size_t comma = list.find(',');
        if (std::string_view item = list.substr(0, comma); !item.empty()) items.emplace_back(item);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return items;
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string_view>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view option = args[i], value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--curve=a=b.png" has the value "a=b.png". An argument
        // without the two dashes stays whole.
        if (auto eq = option.find('='); option.starts_with("--") && eq != std::string_view::npos) {
            value = option.substr(eq + 1), option = option.substr(0, eq), inlineValue = true;
        }
        // Moves i past the argument it takes, so that the loop does not read the value as an
        // option of its own; call it once per option, and only for options that need a value. An
        // inline value must not be empty: "--data=" fails.
        auto takeValue = [&]() -> bool {
            if (inlineValue) return !value.empty();
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        if (option == "--help" || option == "-h") {
            line.mHelp = true;
        } else if (option == "--headless") {
            line.mHeadless = true;
        } else if (option == "--frames") {
            long n = 0;
            // The comma operator stores the message first and then yields nullopt as the returned
            // value.
            if (!takeValue()) return error = "--frames needs a number", std::nullopt;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars stops at the first character that does not fit, so "12x" gives 12 without
            // an error and only the end check rejects it. A number too large for long is reported
            // in ec.
            if (ec != std::errc() || end != value.data() + value.size() || n < 1)
                return error = "--frames needs a whole number of at least 1, not '" + std::string(value) + "'",
                       std::nullopt;
            line.mFrames = n;
        } else if (option == "--screenshot") {
            if (!takeValue()) return error = "--screenshot needs a file name", std::nullopt;
            line.mScreenshot = std::string(value);
        } else if (option == "--data") {
            if (!takeValue()) return error = "--data needs a folder", std::nullopt;
            line.mDataDir = std::string(value);
        } else if (option == "--scene") {
            if (!takeValue()) return error = "--scene needs a scene name", std::nullopt;
            line.mScene = std::string(value);
        } else if (option == "--autoplay") {
            double minutes = 0;
            if (!takeValue()) return error = "--autoplay needs a number of minutes", std::nullopt;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), minutes);
            // Written as !(minutes > 0) because from_chars also accepts "nan": every comparison
            // with NaN is false, so minutes <= 0 would let it through.
            if (ec != std::errc() || end != value.data() + value.size() || !(minutes > 0))
                return error = "--autoplay needs a number of minutes above 0, not '" + std::string(value) + "'",
                       std::nullopt;
            line.mAutoplay = minutes;
        } else if (option == "--seed") {
            // The type sets the accepted range: 4294967296 comes back as out of range, and
            // from_chars takes no minus sign for an unsigned type.
            std::uint32_t seed = 0;
            if (!takeValue()) return error = "--seed needs a number", std::nullopt;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size())
                return error = "--seed needs a whole number from 0 to 4294967295, not '" + std::string(value) + "'",
                       std::nullopt;
            line.mSeed = seed;
        } else if (option == "--curve") {
            if (!takeValue()) return error = "--curve needs a file name", std::nullopt;
            line.mCurve = std::string(value);
        } else if (option == "--record-audio") {
            if (!takeValue()) return error = "--record-audio needs a file name", std::nullopt;
            line.mRecordAudio = std::string(value);
        } else if (option == "--gallery") {
            if (!takeValue()) return error = "--gallery needs a folder", std::nullopt;
            line.mGallery = std::string(value);
        } else if (option == "--languages" || option == "--only") {
            // Splitting before storing catches a value such as ",", which is not empty but holds
            // no item. Whether the names exist is not checked here.
            if (!takeValue() || splitList(value).empty())
                return error = std::string(option) + " needs a comma-separated list", std::nullopt;
            (option == "--only" ? line.mOnly : line.mLanguages) = splitList(value);
        } else {
            // Quotes args[i] rather than option, which has lost its "=value" part by now.
            return error = "unknown option '" + std::string(args[i]) + "'", std::nullopt;
        }
    }
    return line;
}

std::string CommandLine::usage(std::string_view program) {
    return "Usage: " + std::string(program) +
           " [options]\n"
           "  --headless          no window and no audio device; frames are stepped at 1/60 s\n"
           "  --frames N          stop after N frames (headless default: 600)\n"
           "  --screenshot FILE   after the frames, render the picture offscreen into a PNG file\n"
           "  --data DIR          keep the profile in DIR/profile.db\n"
           "  --scene NAME        open the scene NAME first (Home, Tafang)\n"
           "  --autoplay MINUTES  a scripted player plays the merge mode for MINUTES of play, with a road\n"
           "                      run every few minutes, then prints a summary and the balance curve\n"
           "  --seed N            seed the game's random numbers (default: from the system), so that the same\n"
           "                      self-play (or any run) can be replayed\n"
           "  --curve FILE        with --autoplay: draw the balance curve into a PNG file\n"
           "  --record-audio FILE record what the game plays (also headless) into a mono WAV file\n"
           "  --gallery DIR       render every screen and panel into DIR/<language>/<entry>.png, checking that\n"
           "                      each shown label has a text that fits its rectangle; exits 1 on a problem\n"
           "  --languages LIST    gallery languages, comma-separated (zh,en,ko; default all)\n"
           "  --only LIST         gallery entries to render, comma-separated (default all)\n"
           "  --help              show this text\n";
}

}  // namespace gb
