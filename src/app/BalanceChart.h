#pragma once

#include <filesystem>
#include <string>

namespace gb {

class AutoPlaySummary;

// Draws a self-play's balance curve as a picture for a designer: money (blue), income per minute (green) and the
// build price (red) per minute on a log scale (a grey line per power of ten), a yellow mark at each minute a new
// highest car appeared; powers of ten and minutes label the axes, and a legend names the series.
class BalanceChart {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    // Writes the PNG; false (logged) when it cannot.
    static bool write(const AutoPlaySummary& summary, const std::filesystem::path& file);
    // log10 of a non-negative decimal text (0 for "0", empty or non-digit text).
    static double log10Of(const std::string& digits);
};

}  // namespace gb
