/*
 * Checks which values of a save its digest depends on. One reference digest is taken from base(),
 * and each case changes a fresh copy of the same values, so no case builds on another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "merge/TafangSave.h"

namespace gb::test {
namespace {

TafangSave::Values base() {
    return {"1200", "30", "450", 4, "2_3,1_1,0_0", 2};
}

// A kill test matches stored saves by digest: a field left out or run into its neighbour would hide a torn save.
TEST(TafangSaveDigestTest, EverySavedFieldChangesTheDigestButTheLevelDoesNot) {
    const std::string digest = TafangSave::Digest(base());
    EXPECT_EQ(digest.size(), 16u);
    EXPECT_EQ(TafangSave::Digest(base()), digest);

    struct Case {
        const char* change;
        std::function<void(TafangSave::Values&)> apply;
    };
    // The last two cases leave the joined text as it was: "1200" with "30" and "120" with "030"
    // both read "120030". Only a digest that marks where a field ends tells them apart.
    const Case cases[] = {
        {"money", [](auto& v) { v.money = "1201"; }},
        {"diamonds", [](auto& v) { v.diamond = "31"; }},
        {"experience", [](auto& v) { v.exp = "0"; }},
        {"garage", [](auto& v) { v.doors = "2_3,1_1,1_1"; }},
        {"flying boxes", [](auto& v) { v.flyBoxes = 3; }},
        {"a digit moved from money to diamonds", [](auto& v) { v.money = "120", v.diamond = "030"; }},
        {"experience moved into the garage", [](auto& v) { v.exp = "", v.doors = "4502_3,1_1,0_0"; }},
    };
    for (const Case& c : cases) {
        TafangSave::Values changed = base();
        c.apply(changed);
        EXPECT_NE(TafangSave::Digest(changed), digest) << c.change;
    }

    TafangSave::Values levelled = base();
    levelled.level = 5;
    EXPECT_EQ(TafangSave::Digest(levelled), digest) << "a level-up is stored ahead of the next save";
}

}  // namespace
}  // namespace gb::test
