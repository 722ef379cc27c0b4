#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/ComponentCast.h"

namespace gb {
namespace {

struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct Padding {
    virtual ~Padding() = default;
    double filler[3] = {};
};
// Classes of this file are numbered when first cast, after the tables of their targets already exist.
class Plain : public Component {};
class TaggedFirst : public Component, public Tagged {};
class TaggedBehind : public Padding, public Component, public Tagged {};
class TaggedDeeper : public TaggedBehind {};

// A cast answers for classes numbered after its table was made, with the base's own address, and keeps answering
// once the answer is kept.
TEST(ComponentCastTest, ClassesNumberedAfterATableCastToTheirBases) {
    Plain plain;
    ASSERT_EQ(ComponentCast::to<Tagged>(plain), nullptr);  // the Tagged table exists from here on

    TaggedFirst first;
    TaggedBehind behind;
    TaggedDeeper deeper;
    struct Case {
        const char* name;
        Component& component;
        Tagged* expected;
    };
    const Case cases[] = {
        {"plain", plain, nullptr},
        {"tagged first", first, static_cast<Tagged*>(&first)},
        {"tagged behind a base", behind, static_cast<Tagged*>(&behind)},
        {"derived from a tagged class", deeper, static_cast<Tagged*>(&deeper)},
    };
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(ComponentCast::to<Tagged>(c.component), c.expected);
            EXPECT_EQ(ComponentCast::to<const Component>(c.component), &c.component);
        }
    EXPECT_EQ(ComponentCast::to<TaggedBehind>(deeper), static_cast<TaggedBehind*>(&deeper));
    EXPECT_EQ(ComponentCast::to<TaggedDeeper>(behind), nullptr);
    EXPECT_EQ(ComponentCast::to<Tagged>(deeper)->tag, 7);
}

}  // namespace
}  // namespace gb
