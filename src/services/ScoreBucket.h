#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gb {

// The score buckets that count own ranks fast: the rows of a board are counted per bucket, the first kLength
// characters (code points) of their score. Scores compare in byte order, so every score of a higher bucket is
// above every score of a lower one, and the rows above a score are the rows of the higher buckets plus the rows
// above it inside its own bucket (which holds no other row when the score is shorter than kLength).
class ScoreBucket {
public:
    static constexpr size_t kLength = 5;

    // The bucket of a score (well-formed UTF-8).
    static std::string of(std::string_view score);
    // Whether the score fills its bucket (kLength characters or more).
    static bool filled(std::string_view score);
    // The smallest text above every text that starts with the bucket, or nothing when none is (a bucket of
    // U+10FFFF only).
    static std::optional<std::string> end(std::string_view bucket);
    // The board's name in the bucket table: "" the world, "p:" + province, "c:" + city.
    static std::string board(std::string_view boardKey, std::string_view boardValue);
};

}  // namespace gb
