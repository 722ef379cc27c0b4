/*
 * Checks how stored ad settings are validated when AdSettings::read turns the store into values.
 * Each case writes a raw value, reads the settings afresh and compares both the result and the
 * number of logged errors. A malformed value is replaced by a fallback and logged, while an absent
 * one falls back silently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/LogCapture.h"
#include "engine/StoredSettings.h"
#include "services/AdSettings.h"

namespace gb::test {
namespace {

class AdsSettingsTest : public ::testing::Test {
protected:
    std::unique_ptr<StoredSettings> store = StoredSettings::inMemory();
    LogCapture log;
};

TEST_F(AdsSettingsTest, IdentifiersOfTheWrongShapeAreLoggedAndReplacedByThePlacementName) {
    struct Case {
        const char* stored;
        bool slot;
        const char* expected;
        bool error;
    };
    // A scene identifier passes with 19 letters and digits: 18 characters or a dash are refused. A
    // slot identifier passes with 9 digits: a letter or a tenth digit is refused.
    const Case cases[] = {
        {"abcDEF0123456789xyz", false, "abcDEF0123456789xyz", false},
        {"abcDEF0123456789xy", false, "DOUBLESPEED", true},
        {"abcDEF0123456789-yz", false, "DOUBLESPEED", true},
        {"", false, "DOUBLESPEED", false},
        {"900000004", true, "900000004", false},
        {"90000000a", true, "DOUBLESPEED", true},
        {"9000000040", true, "DOUBLESPEED", true},
        {"", true, "DOUBLESPEED", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot ? "slot " : "scene ") + c.stored);
        // Clears the previous case's key, which would otherwise remain when an empty case stores
        // nothing.
        store->deleteAll();
        const std::string key =
            std::string(c.slot ? AdSettings::SLOT_PREFIX : AdSettings::SCENE_PREFIX) + "DOUBLESPEED";
        if (*c.stored) store->setString(key, c.stored);
        // The log keeps earlier cases' errors, so only the growth counts.
        const size_t errorsBefore = log.errors().size();
        const AdSettings settings = AdSettings::read(*store);
        EXPECT_EQ(c.slot ? settings.slotId(ADS::DOUBLESPEED) : settings.sceneId(ADS::DOUBLESPEED), c.expected);
        EXPECT_EQ(log.errors().size() - errorsBefore, c.error ? 1u : 0u);
    }
}

TEST_F(AdsSettingsTest, TheAppKeyMustBeTwentyLettersAndDigits) {
    store->setString(AdSettings::APPKEY, "abcdefghij0123456789");
    EXPECT_EQ(AdSettings::read(*store).appKey(), "abcdefghij0123456789");
    // One character short (19), so the key reads as empty and logs the single error counted below.
    store->setString(AdSettings::APPKEY, "abcdefghij012345678");
    EXPECT_EQ(AdSettings::read(*store).appKey(), "");
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(AdsSettingsTest, TheVideoLengthFallsBackToFiveSeconds) {
    struct Case {
        int stored;
        int expected;
    };
    EXPECT_EQ(AdSettings::read(*store).countdown(), 5);
    for (const Case& c : {Case{3, 3}, Case{60, 60}, Case{0, 5}, Case{61, 5}, Case{-2, 5}}) {
        store->setInt(AdSettings::COUNTDOWN, c.stored);
        EXPECT_EQ(AdSettings::read(*store).countdown(), c.expected) << c.stored;
    }
    // The errors come from 0, 61 and -2. The absent value read first, and the accepted 3 and 60,
    // add none.
    EXPECT_EQ(log.errors().size(), 3u);
}

}  // namespace
}  // namespace gb::test
