/*
 * Words a mapping error and lengthens its member path by one step for each enclosing value.
 */
#include "engine/JsonMapError.h"

namespace gb {
namespace {

std::string describe(const std::string& member, const std::string& expected, const std::string& found) {
    std::string subject = member.empty() ? "the value" : "member \"" + member + "\"";
    return subject + " expects " + expected + ", found " + found;
}

}  // namespace

// The base class is built first, so describe reads the strings before they are moved into the
// members.
JsonMapError::JsonMapError(std::string member, std::string expected, std::string found)
    : std::runtime_error(describe(member, expected, found)),
      mMember(std::move(member)),
      mExpected(std::move(expected)),
      mFound(std::move(found)) {}

// A dot is added only before a name: "price" within "[2]" gives "[2].price", and that within
// "cars" gives "cars[2].price".
JsonMapError JsonMapError::within(std::string_view step) const {
    bool joinsDirectly = mMember.empty() || mMember.front() == '[';
    std::string path = std::string(step) + (joinsDirectly ? "" : ".") + mMember;
    return JsonMapError(std::move(path), mExpected, mFound);
}

}  // namespace gb
