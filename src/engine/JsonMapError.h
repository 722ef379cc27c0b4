#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace gb {

// A JSON value that does not fit the record member it is mapped to.
class JsonMapError : public std::runtime_error {
public:
    // `member` is the path below the mapped value ("cars[2].price"; empty for the value itself),
    // `expected` the kind the member needs, `found` what the JSON holds.
    JsonMapError(std::string member, std::string expected, std::string found);

    const std::string& member() const { return mMember; }
    const std::string& expected() const { return mExpected; }
    const std::string& found() const { return mFound; }

    // The same error seen from the enclosing value; `step` is a member name or an index such as "[3]".
    JsonMapError within(std::string_view step) const;

private:
    std::string mMember;
    std::string mExpected;
    std::string mFound;
};

}  // namespace gb
