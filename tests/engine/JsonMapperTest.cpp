/*
 * Covers the mapping between JSON text and plain structs whose members are listed in
 * GB_JSON_RECORD. Good input is parsed into records, as a list or as one object with nested
 * records, and records are written out and read back. Bad input has to yield no value and exactly
 * one logged error that names the source, the record and the member. The last test builds such a
 * member path by hand, from the innermost value outwards.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/JsonMapper.h"

namespace gb {
namespace {

// The defaults differ from what zeroed members would hold, so a test can tell a member that was
// left alone from one that was cleared.
struct LevelRecord {
    int ID = -1;
    float distance = 100.0f;
    bool boss = false;
    std::string name = "unnamed";
    std::vector<std::string> cars;
    std::vector<float> carRandoms{1.0f};
};
GB_JSON_RECORD(LevelRecord, ID, distance, boss, name, cars, carRandoms)

struct LevelTable {
    std::vector<LevelRecord> scenes;
    std::int64_t version = 0;
};
GB_JSON_RECORD(LevelTable, scenes, version)

TEST(JsonMapperTest, MapsMembersByNameAndKeepsDefaultsForMissingOnes) {
    // The first record sets every member and carries an unknown one, which is ignored; the others
    // leave members out. The whole number 2 is accepted for a float.
    auto records = JsonMapper::parseList<LevelRecord>(
        R"([{"ID": 3, "distance": 2, "boss": true, "name": "Dam", "cars": ["AI1", "AI2"], "carRandoms": [0.5, 2],
             "unknown": {"ignored": [1]}},
            {"ID": 4},
            {}])",
        "scenes");
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 3u);
    const LevelRecord& full = (*records)[0];
    EXPECT_EQ(full.ID, 3);
    EXPECT_EQ(full.distance, 2.0f);
    EXPECT_TRUE(full.boss);
    EXPECT_EQ(full.name, "Dam");
    EXPECT_EQ(full.cars, (std::vector<std::string>{"AI1", "AI2"}));
    // A list in the text replaces the default list: the result is 0.5 and 2, without the initial
    // 1.0 in front.
    EXPECT_EQ(full.carRandoms, (std::vector<float>{0.5f, 2.0f}));
    const LevelRecord& sparse = (*records)[1];
    EXPECT_EQ(sparse.ID, 4);
    EXPECT_EQ(sparse.distance, 100.0f);
    EXPECT_EQ(sparse.name, "unnamed");
    EXPECT_EQ(sparse.carRandoms, std::vector<float>{1.0f});
    EXPECT_EQ((*records)[2].ID, -1);
}

TEST(JsonMapperTest, ListMayBeWrappedInAnObjectWithOneArrayMember) {
    // The wrapping object is accepted because it has a single member and that member is an array.
    // With a second member beside it, the failure table below expects a refusal.
    auto records = JsonMapper::parseList<LevelRecord>(R"({"scenes": [{"ID": 1}, {"ID": 2}]})", "scenes");
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[1].ID, 2);
    auto empty = JsonMapper::parseList<LevelRecord>(R"({"scenes": []})", "scenes");
    ASSERT_TRUE(empty.has_value());
    // An empty list is a valid result and must stay distinct from a failed parse, which has no
    // value.
    EXPECT_TRUE(empty->empty());
}

TEST(JsonMapperTest, ObjectMapsNestedRecords) {
    auto table =
        JsonMapper::parseObject<LevelTable>(R"({"scenes": [{"ID": 7, "cars": ["AI3"]}], "version": 9})", "scenes");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->scenes.size(), 1u);
    EXPECT_EQ(table->scenes[0].ID, 7);
    EXPECT_EQ(table->scenes[0].cars, std::vector<std::string>{"AI3"});
    EXPECT_EQ(table->version, 9);
}

TEST(JsonMapperTest, WritesRecordsThatReadBackTheSame) {
    LevelTable table;
    table.version = 2;
    // Values are given in the order the members are declared, so reordering LevelRecord would
    // break this line. The floats are exact in binary, which lets them be compared with == after
    // the trip through text.
    table.scenes.push_back({5, 12.5f, true, "Pass", {"AI1"}, {0.25f, 0.75f}});
    nlohmann::json json = table;
    auto back = JsonMapper::parseObject<LevelTable>(json.dump(), "written");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->scenes.size(), 1u);
    const LevelRecord& record = back->scenes[0];
    EXPECT_EQ(record.ID, 5);
    EXPECT_EQ(record.distance, 12.5f);
    EXPECT_TRUE(record.boss);
    EXPECT_EQ(record.name, "Pass");
    EXPECT_EQ(record.cars, std::vector<std::string>{"AI1"});
    EXPECT_EQ(record.carRandoms, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(back->version, 2);
}

TEST(JsonMapperTest, ListFailuresLogOneLineNamingTheFileRecordAndMember) {
    struct Case {
        const char* text;
        std::vector<std::string> mentions;
    };
    // Types are not converted: 1 is no boolean, "2" is no integer and 1.5 is not rounded.
    // 5000000000 and -2147483649 are whole numbers but do not fit a 32-bit int, whose lowest value
    // is -2147483648, so they get the separate "in range" wording. Records and list items count
    // from 0, so the 2 in the third record is reported as record 2, "cars[1]".
    const Case cases[] = {
        {R"([{"ID": 1}, {"ID": "2"}])", {"Configs/scenes", "record 1", "\"ID\"", "an integer", "string"}},
        {R"([{"ID": 1.5}])", {"record 0", "\"ID\"", "an integer", "number 1.5"}},
        {R"([{"ID": 5000000000}])", {"record 0", "\"ID\"", "an integer in range"}},
        {R"([{"ID": -2147483649}])", {"record 0", "\"ID\"", "an integer in range"}},
        {R"([{"distance": "far"}])", {"record 0", "\"distance\"", "a number"}},
        {R"([{"boss": 1}])", {"record 0", "\"boss\"", "a boolean", "number 1"}},
        {R"([{"name": null}])", {"record 0", "\"name\"", "a text", "null"}},
        {R"([{"cars": "AI1"}])", {"record 0", "\"cars\"", "a list"}},
        {R"([{}, {}, {"cars": ["AI1", 2]}])", {"record 2", "\"cars[1]\"", "a text", "number 2"}},
        {R"([{"ID": 1}, 7])", {"record 1", "an object", "number 7"}},
        {R"({"scenes": [{"ID": 1}], "other": []})", {"Configs/scenes", "a list of records"}},
        {R"({"scenes": {"ID": 1}})", {"Configs/scenes", "a list of records"}},
        {R"("scenes")", {"Configs/scenes", "a list of records", "string"}},
        {R"([{"ID": 1},])", {"Configs/scenes", "not valid JSON"}},
        {"", {"Configs/scenes", "not valid JSON"}},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the count of one error from including earlier cases.
        test::LogCapture log;
        EXPECT_FALSE(JsonMapper::parseList<LevelRecord>(c.text, "Configs/scenes").has_value()) << c.text;
        // Has to stop the test on a mismatch, since front() on an empty list is undefined.
        ASSERT_EQ(log.errors().size(), 1u) << c.text;
        const std::string line = log.errors().front();
        for (const std::string& part : c.mentions) {
            EXPECT_NE(line.find(part), std::string::npos) << "'" << part << "' missing in: " << line;
        }
    }
}

TEST(JsonMapperTest, ObjectFailureNamesThePathToTheMember) {
    test::LogCapture log;
    auto table = JsonMapper::parseObject<LevelTable>(R"({"scenes": [{"ID": 1}, {"ID": 2, "carRandoms": [1, true]}]})",
                                                     "Configs/scenes");
    EXPECT_FALSE(table.has_value());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors().front().find("Configs/scenes"), std::string::npos) << log.errors().front();
    // Both indexes count from 0: the boolean is the second item of carRandoms in the second scene.
    // Unlike the list form, the path starts at the outer object's member.
    EXPECT_NE(log.errors().front().find("\"scenes[1].carRandoms[1]\" expects a number, found boolean true"),
              std::string::npos)
        << log.errors().front();
}

TEST(JsonMapperTest, ObjectOfTheWrongKindIsRefused) {
    test::LogCapture log;
    // An array is fine for parseList but not here, where one object is required.
    EXPECT_FALSE(JsonMapper::parseObject<LevelTable>("[1, 2]", "Configs/scenes").has_value());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors().front().find("expects an object, found array"), std::string::npos) << log.errors().front();
}

TEST(JsonMapErrorTest, PathsJoinMembersAndIndexes) {
    JsonMapError inner("", "a text", "number 2");
    // Each call puts one more outer step in front: "[1]", "cars[1]", "[0].cars[1]",
    // "scenes[0].cars[1]". A dot goes before a member name that follows something, but not before
    // an index.
    JsonMapError path = inner.within("[1]").within("cars").within("[0]").within("scenes");
    EXPECT_EQ(path.member(), "scenes[0].cars[1]");
    EXPECT_EQ(path.expected(), "a text");
    EXPECT_STREQ(path.what(), "member \"scenes[0].cars[1]\" expects a text, found number 2");
}

}  // namespace
}  // namespace gb
