/*
 * Tests the game's path to its cloud tables: a request goes from a CloudTable through the shared
 * CloudService to a backend, and the reply comes back to a callback. The main suite runs once on
 * the embedded store and once on the server, so both have to give the same answers, order and
 * errors. A create leaves the row's write token in the engine's settings, and later updates depend
 * on finding it there. connect() switches between operator and player, or to another server
 * instance, in the middle of a test. Rows of earlier runs may still be on the server, so tests
 * mark their data with tag().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "services/CloudError.h"
#include "services/CloudFixture.h"
#include "services/CloudService.h"
#include "services/Duihuanma.h"
#include "services/GameScore.h"

namespace gb::test {
namespace {

// The parameter picks the backend. The helpers below turn the callback interface into plain calls:
// call() supplies the table and the `done` callback and gives back the reply. They pass the table
// itself as the asker, since a reply is dropped once its asker is gone.
class CloudTest : public CloudFixture, public ::testing::WithParamInterface<CloudKind> {
protected:
    void SetUp() override { open(GetParam()); }

    CloudReply create(std::string_view tableName, const CloudRow& values) {
        return call([&](CloudTable& t, auto done) { t.createRow(tableName, values, &t, done); });
    }
    CloudReply find(const CloudQuery& query) {
        return call([&](CloudTable& t, auto done) { t.findRows(CloudTable::Gearbrawl, query, &t, done); });
    }
    CloudReply count(const CloudQuery& query) {
        return call([&](CloudTable& t, auto done) { t.countRows(CloudTable::Gearbrawl, query, &t, done); });
    }
    CloudReply get(std::string_view tableName, const std::string& id) {
        return call([&](CloudTable& t, auto done) { t.getRow(tableName, id, &t, done); });
    }
    CloudReply update(const std::string& id, const CloudRow& values) {
        return call([&](CloudTable& t, auto done) { t.updateRow(CloudTable::Gearbrawl, id, values, &t, done); });
    }
    // Creates a leaderboard row and returns its id.
    std::string player(const CloudRow& values) {
        CloudReply reply = create(CloudTable::Gearbrawl, values);
        // A non-fatal check, because ASSERT cannot be used in a function that returns a value.
        // After a failure the caller gets an empty id.
        EXPECT_TRUE(reply.ok()) << reply.error << " " << reply.detail;
        return reply.row() ? reply.row()->objectId() : std::string();
    }
};

TEST_P(CloudTest, BoardsListTheTopFiftyAndTheOwnRank) {
    // The 30 scores "<top>zz<time><index>" sort above every other test's rows (the byte-order test's reach five
    // top-of-Unicode characters) and above earlier runs against the same server; the 30 scores "zy<3 digits>..."
    // spread over many score buckets below them.
    const std::string top = "\xF4\x8F\xBF\xBF";
    // Six top characters beat the five used by the byte-order test: where that one goes on with
    // "a" or ends, this one has another F4 byte.
    const std::string lead = top + top + top + top + top + top + "zz";
    // Milliseconds since 1970 keep the same number of digits from run to run, so comparing them as
    // text puts a later run above an earlier one.
    const std::string now = std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    const std::string province = "省" + tag(), city = "市" + tag();
    struct Seeded {
        std::string id, score;
        bool inProvince, inCity;
    };
    std::vector<Seeded> rows;
    for (int i = 0; i < 60; ++i) {
        // Padded to two digits, so that text order follows number order: "09" sorts below "10".
        const std::string index = (i < 10 ? "0" : "") + std::to_string(i);
        // The middle number runs from 100 (i = 0) to 941 (i = 29). It always has three digits and
        // therefore sorts as text in the order of i.
        const std::string score = i < 30 ? "zy" + std::to_string(100 + i * 29) + now + index : lead + now + index;
        // Even indexes give 30 province rows and multiples of three give 20 city rows. Both groups
        // draw on high and low scores.
        const bool inProvince = i % 2 == 0, inCity = i % 3 == 0;
        CloudRow values;
        values.set(GameScore::score, score)
            .set(GameScore::device, "board-" + tag() + index)
            .set(GameScore::province, inProvince ? province : "别省" + tag())
            .set(GameScore::city, inCity ? city : "别市" + tag());
        rows.push_back({player(values), score, inProvince, inCity});
    }
    // std::string compares by unsigned bytes, which is the order the backends are expected to use
    // as well.
    std::sort(rows.begin(), rows.end(), [](const Seeded& a, const Seeded& b) { return a.score > b.score; });

    struct Case {
        const char* board;
        const char* key;  // the filter, or null for the world
        std::string value;
        // Points at the flag that says whether a seeded row belongs to this board; null means that
        // all rows do.
        bool Seeded::*member;
        size_t ours;  // leading rows of the board that are this test's (older runs may follow on the world board)
    };
    const Case cases[] = {{"world", nullptr, "", nullptr, 30},
                          {"province", GameScore::province, province, &Seeded::inProvince, 30},
                          {"city", GameScore::city, city, &Seeded::inCity, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        std::vector<Seeded> board;
        // Rebuilds the expected board from the sorted rows, so it is already in rank order.
        for (const Seeded& row : rows)
            if (!c.member || row.*c.member) board.push_back(row);

        CloudQuery query;
        if (c.key) query.whereEqualTo(c.key, c.value);
        query.orderByDescending(GameScore::score).setLimit(50).selectKeys({GameScore::playername, GameScore::score});
        CloudReply top = find(query);
        ASSERT_TRUE(top.ok()) << top.error;
        // The world board has at least the 60 seeded rows and is cut at 50. The filtered ones hold
        // 30 and 20 rows, below the limit, and their tagged names keep other runs out.
        ASSERT_EQ(top.rows.size(), c.key ? board.size() : 50u);
        for (size_t i = 0; i < c.ours; ++i) {
            EXPECT_EQ(top.rows[i].objectId(), board[i].id) << "rank " << i + 1;
            EXPECT_EQ(top.rows[i].getString(GameScore::score), board[i].score);
            EXPECT_FALSE(top.rows[i].has(GameScore::device)) << "only the selected keys come back";
        }
        // Own rank = rows with a greater score + 1: near the top, and (on the isolated boards) the last row, in a
        // low score bucket.
        for (size_t rank : {size_t(3), c.key ? board.size() : c.ours}) {
            CloudQuery above;
            if (c.key) above.whereEqualTo(c.key, c.value);
            above.whereGreaterThan(GameScore::score, board[rank - 1].score);
            CloudReply greater = count(above);
            ASSERT_TRUE(greater.ok()) << greater.error;
            EXPECT_EQ(greater.count + 1, static_cast<long long>(rank));
        }
    }
}

// Follows a player choosing a name: look it up first, then write it. The lookup alone cannot
// guarantee uniqueness, as another player may take the name in between, so the store itself must
// refuse both a create and a rename.
TEST_P(CloudTest, NicknamesAreUnique) {
    const std::string name = "车神" + tag();
    const std::string first = player(CloudRow().set(GameScore::playername, name).set(GameScore::device, "a" + tag()));
    // Has no name at all. Rows without one do not collide with each other; many tests here create
    // them.
    const std::string second = player(CloudRow().set(GameScore::device, "b" + tag()));

    CloudReply taken = find(CloudQuery().whereEqualTo(GameScore::playername, name).setLimit(1));
    ASSERT_TRUE(taken.ok());
    ASSERT_EQ(taken.rows.size(), 1u);
    EXPECT_EQ(taken.rows[0].objectId(), first);
    CloudReply free = find(CloudQuery().whereEqualTo(GameScore::playername, "无名" + tag()).setLimit(1));
    ASSERT_TRUE(free.ok());
    EXPECT_TRUE(free.rows.empty());

    CloudReply again = create(CloudTable::Gearbrawl, CloudRow().set(GameScore::playername, name));
    EXPECT_EQ(again.errorCode, CloudError::Conflict);
    EXPECT_EQ(again.error, "数据已存在");
    // The second row's token is valid, so the conflict comes from the name and not from missing
    // rights.
    CloudReply rename = update(second, CloudRow().set(GameScore::playername, name));
    EXPECT_EQ(rename.errorCode, CloudError::Conflict);
}

// Writes in steps and reads the row back at the end: device and name come from the create, score
// and level from the first update, and the empty update must leave all four alone.
TEST_P(CloudTest, AnUpdateWritesOnlyTheKeysSet) {
    const std::string id =
        player(CloudRow().set(GameScore::device, "dev" + tag()).set(GameScore::playername, "p" + tag()));
    ASSERT_TRUE(update(id, CloudRow().set(GameScore::score, "ad1000").set(GameScore::lv, 7)).ok());
    CloudReply empty = update(id, CloudRow());
    ASSERT_TRUE(empty.ok()) << "an update with no keys only touches the row";
    EXPECT_FALSE(empty.row()->updatedAt().empty());

    CloudReply row = get(CloudTable::Gearbrawl, id);
    ASSERT_TRUE(row.ok());
    EXPECT_EQ(row.row()->getString(GameScore::device), "dev" + tag());
    EXPECT_EQ(row.row()->getString(GameScore::playername), "p" + tag());
    EXPECT_EQ(row.row()->getString(GameScore::score), "ad1000");
    EXPECT_EQ(row.row()->getInt(GameScore::lv), 7);
    // A key that was never set is absent from the row, not present with an empty value.
    EXPECT_FALSE(row.row()->has(GameScore::adress));
}

TEST_P(CloudTest, HostileNicknamesAreStoredAndFoundAsTyped) {
    // Each text would change meaning if it were pasted into SQL or an address unescaped. The third
    // would add query parameters of its own, and the fourth already looks percent-encoded and must
    // not be decoded once too often.
    const std::string names[] = {
        "O'Brien\"; DROP TABLE \"Gearbrawl\"; --",
        "1' OR '1'='1",
        "x&where.score=zz&limit=1000",
        "%27%20OR%201%3D1 ?#",
        "SELECT * FROM Duihuanma;",
        "名字；' UNION SELECT \"writeToken\" --",
        "back\\slash\\' \\\"",
    };
    for (const std::string& typed : names) {
        // The tag makes the name unique, as names must be, and leaves the hostile part at the
        // front unchanged.
        const std::string name = typed + tag();
        SCOPED_TRACE(name);
        const std::string id = player(CloudRow().set(GameScore::playername, name));
        CloudReply found = find(CloudQuery().whereEqualTo(GameScore::playername, name).setLimit(1));
        ASSERT_TRUE(found.ok()) << found.error;
        ASSERT_EQ(found.rows.size(), 1u);
        EXPECT_EQ(found.rows[0].objectId(), id);
        // Reading back by id compares the stored text itself. The lookup alone could succeed if
        // writing and searching mangled the name in the same way.
        EXPECT_EQ(get(CloudTable::Gearbrawl, id).row()->getString(GameScore::playername), name);
    }
    EXPECT_TRUE(count(CloudQuery()).ok()) << "the table is still there";
}

// The client takes the token from the settings under a key made from the row's id. The test swaps
// and deletes that entry to play a client with a wrong token and one with none.
TEST_P(CloudTest, AnUpdateNeedsTheRowsWriteToken) {
    const std::string mine = player(CloudRow().set(GameScore::score, "ab10"));
    const std::string other = player(CloudRow().set(GameScore::score, "ab20"));
    StoredSettings& settings = engine.settings();
    ASSERT_FALSE(settings.getString(CloudService::tokenKey(mine)).empty()) << "the create kept the token";

    // A genuine token, but for another row.
    settings.setString(CloudService::tokenKey(mine), settings.getString(CloudService::tokenKey(other)));
    CloudReply wrong = update(mine, CloudRow().set(GameScore::score, "zz0"));
    EXPECT_EQ(wrong.errorCode, CloudError::Unauthorized);
    EXPECT_EQ(wrong.error, "没有写入权限");
    settings.deleteKey(CloudService::tokenKey(mine));
    EXPECT_EQ(update(mine, CloudRow().set(GameScore::score, "zz0")).errorCode, CloudError::Unauthorized);
    // Both refused updates tried to write "zz0"; the old score shows that neither got through.
    EXPECT_EQ(get(CloudTable::Gearbrawl, mine).row()->getString(GameScore::score), "ab10");

    // No token is stored for this id, so the answer is the same as for an existing row, and it
    // does not reveal whether the row exists.
    CloudReply missing = update("nosuchrow" + tag(), CloudRow());
    EXPECT_EQ(missing.errorCode, CloudError::Unauthorized) << "no token, no look";
}

// A code is created by the operator and claimed by a player through a conditional update. The
// condition isGet == false and the write of true belong to one request, so of two claims one alone
// can change the row.
TEST_P(CloudTest, ARedeemCodeIsGrantedOnce) {
    connect(true);
    CloudReply made = create(CloudTable::Duihuanma, CloudRow()
                                                        .set(Duihuanma::duihuanma, "gift" + tag())
                                                        .set(Duihuanma::coinCount, 500)
                                                        .set(Duihuanma::isGet, false));
    ASSERT_TRUE(made.ok()) << made.error << " " << made.detail;
    const std::string code = made.row()->objectId();
    // From here on the requests are a player's, without the operator's rights.
    connect(false);
    engine.settings().deleteKey(CloudService::tokenKey(code));  // a player holds no token for a code

    EXPECT_EQ(create(CloudTable::Duihuanma, CloudRow().set(Duihuanma::coinCount, 1)).errorCode, CloudError::Forbidden)
        << "players cannot make codes";
    // Typed codes pass through CodeFrom first, which removes the space and the line break around
    // this one.
    CloudReply row = get(CloudTable::Duihuanma, Duihuanma::CodeFrom(" " + code + "\n"));
    ASSERT_TRUE(row.ok());
    EXPECT_EQ(row.row()->getInt(Duihuanma::coinCount), 500);

    auto redeem = [&] {
        return call([&](CloudTable& t, auto done) {
            t.updateRowIf(CloudTable::Duihuanma, code, CloudRow().set(Duihuanma::isGet, false),
                          CloudRow().set(Duihuanma::isGet, true), &t, done);
        });
    };
    CloudReply first = redeem();
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_TRUE(first.changed);
    // The losing claim is a successful reply with `changed` false, not an error. A caller has to
    // look at `changed` before granting coins; ok() is true both times.
    CloudReply second = redeem();
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_FALSE(second.changed);
    EXPECT_TRUE(get(CloudTable::Duihuanma, code).row()->getBool(Duihuanma::isGet));

    CloudReply unknown = get(CloudTable::Duihuanma, "nosuchcode" + tag());
    EXPECT_EQ(unknown.error, "object not found for nosuchcode" + tag());
}

// A player who knows a code may read it by id, as the test above does, but must not be able to
// list or count codes and so discover them.
TEST_P(CloudTest, RedeemCodesAreListedByTheOperatorOnly) {
    connect(true);
    CloudRow code;
    code.set(Duihuanma::duihuanma, "listed" + tag()).set(Duihuanma::coinCount, 300).set(Duihuanma::isGet, false);
    ASSERT_TRUE(create(CloudTable::Duihuanma, code).ok());
    // Written as lambdas so that the same request runs first as the operator and later as a
    // player.
    auto list = [&] {
        return call([&](CloudTable& t, auto done) {
            t.findRows(CloudTable::Duihuanma, CloudQuery().whereEqualTo(Duihuanma::duihuanma, "listed" + tag()), &t,
                       done);
        });
    };
    auto tally = [&] {
        return call([&](CloudTable& t, auto done) { t.countRows(CloudTable::Duihuanma, CloudQuery(), &t, done); });
    };
    CloudReply listed = list();
    ASSERT_TRUE(listed.ok()) << listed.detail;
    EXPECT_EQ(listed.rows.size(), 1u) << "the operator lists codes";

    connect(false);
    // Both requests are sent while the list is built, after the switch to a player. Neither may
    // leak rows or a number along with the refusal.
    for (const CloudReply& refused : {list(), tally()}) {
        EXPECT_EQ(refused.errorCode, CloudError::Forbidden) << refused.detail;
        EXPECT_TRUE(refused.rows.empty());
        EXPECT_EQ(refused.count, 0);
    }
}

// The count must agree with a plain comparison of strings, whatever shortcut a backend uses to
// find it. Text order is not number order here: "12346" lies below "1235", because the fourth
// character decides.
TEST_P(CloudTest, AnOwnRankCountsTheRowsAboveAnyScoreInByteOrder) {
    // Scores that extend shorter ones, fill a bucket or not, repeat, are no numbers, or sit at the top of Unicode.
    const std::string top = "\xF4\x8F\xBF\xBF";
    const std::vector<std::string> scores = {"",
                                             "1",
                                             "12",
                                             "123",
                                             "1234",
                                             "12345",
                                             "123456",
                                             "12346",
                                             "1235",
                                             "1235",
                                             "2",
                                             "ag49",
                                             "ag5000000",
                                             "ag5000001",
                                             "zz",
                                             "-5",
                                             "1e5",
                                             "中文分数",
                                             "中文分数测试",
                                             top + top + top + top + top,
                                             top + top + top + top + top + "a",
                                             top + top + "b"};
    // The tagged province keeps the rows of other tests and runs out of the counts.
    const std::string province = "序" + tag();
    for (const std::string& score : scores) {
        CloudRow row;
        row.set(GameScore::score, score).set(GameScore::province, province).set(GameScore::device, "rank-" + tag());
        player(row);
    }
    std::vector<std::string> asked = scores;
    // Scores that no row has, placed between stored ones: "12345\x01" falls after "12345" and
    // before "123456".
    for (const char* other : {"0", "120", "1233", "12345\x01", "ag", "zzz", "中"}) asked.emplace_back(other);
    for (const std::string& score : asked) {
        SCOPED_TRACE("score '" + score + "'");
        // Strictly greater, so equal scores do not count against each other. For "1235", stored
        // twice, 11 of the 22 scores lie above, and neither of the two equal rows is among them.
        const long long expected =
            std::count_if(scores.begin(), scores.end(), [&](const std::string& s) { return s > score; });
        CloudReply above =
            count(CloudQuery().whereEqualTo(GameScore::province, province).whereGreaterThan(GameScore::score, score));
        ASSERT_TRUE(above.ok()) << above.detail;
        EXPECT_EQ(above.count, expected);
    }
}

// Each case breaks one rule: table, filter key, order key, value type, reserved key or row id.
// Both backends must answer with the same code and text, so the game need not know which one it
// uses.
TEST_P(CloudTest, RequestsTheSchemaRefusesGetAClearError) {
    const std::vector<std::pair<const char*, Send>> cases = {
        {"unknown table", [](CloudTable& t, auto done) { t.findRows("Nope", CloudQuery(), &t, done); }},
        {"unknown key",
         [](CloudTable& t, auto done) {
             t.findRows(CloudTable::Gearbrawl, CloudQuery().whereEqualTo("writeToken", "x"), &t, done);
         }},
        {"bad order key",
         [](CloudTable& t, auto done) {
             t.findRows(CloudTable::Gearbrawl, CloudQuery().orderByDescending("score; DROP"), &t, done);
         }},
        {"wrong kind",
         [](CloudTable& t, auto done) {
             t.createRow(CloudTable::Gearbrawl, CloudRow().set(GameScore::lv, "seven"), &t, done);
         }},
        {"service key",
         [](CloudTable& t, auto done) {
             t.createRow(CloudTable::Gearbrawl, CloudRow().set("objectId", "mine"), &t, done);
         }},
        {"bad row id", [](CloudTable& t, auto done) { t.getRow(CloudTable::Gearbrawl, "../x", &t, done); }},
    };
    for (const auto& [name, send] : cases) {
        SCOPED_TRACE(name);
        CloudReply reply = call(send);
        EXPECT_EQ(reply.errorCode, CloudError::BadRequest);
        EXPECT_EQ(reply.error, "请求参数无效");
    }
}

// Sends one request for an asker that is destroyed before its reply is delivered, and one without
// an asker, whose callback has to run.
TEST_P(CloudTest, RepliesArriveOnTheMainThreadAndSkipAGoneAsker) {
    GameObject& asker = engine.scenes().activeScene().createObject("Asker");
    Component& component = asker.addComponent<CloudTable>();
    bool askerHeard = false;
    std::thread::id heardOn;
    table().createRow(CloudTable::Gearbrawl, CloudRow(), &component, [&](const CloudReply&) { askerHeard = true; });
    table().createRow(CloudTable::Gearbrawl, CloudRow(), nullptr,
                      [&](const CloudReply&) { heardOn = std::this_thread::get_id(); });
    // Nothing has stepped the engine since the requests were sent, so the reply cannot have been
    // delivered before the asker goes.
    GameObject::destroy(&asker);
    // Waits for both requests to finish. Otherwise askerHeard could be false just because the
    // reply was still on its way.
    stepUntil([&] { return CloudService::shared().pending() == 0; });
    EXPECT_FALSE(askerHeard);
    EXPECT_EQ(heardOn, std::this_thread::get_id());
}

TEST_P(CloudTest, ManyRepliesEachReachTheirOwnCallbackOnce) {
    // The workers finish in any order; each answer goes to the callback of its own request, once.
    constexpr int kRequests = 60;
    std::vector<std::string> names;
    for (int i = 0; i < kRequests; ++i) names.push_back("many" + std::to_string(i) + tag());
    // The rows are created one after another, each waited for, so the searches below are the part
    // that overlaps.
    for (const std::string& name : names) player(CloudRow().set(GameScore::playername, name));

    // One list per request, so a swapped, lost or repeated reply shows up in the slot where it
    // happened. The callbacks run on the main thread and need no lock.
    std::vector<std::vector<std::string>> heard(kRequests);
    for (int i = 0; i < kRequests; ++i) {
        // `i` is captured by value, as the loop has moved on when the reply comes. `heard` can be
        // captured by reference because the test waits below until nothing is pending.
        table().findRows(CloudTable::Gearbrawl, CloudQuery().whereEqualTo(GameScore::playername, names[i]), &table(),
                         [&heard, i](const CloudReply& reply) {
                             heard[i].push_back(reply.row() ? reply.row()->getString(GameScore::playername) : "");
                         });
    }
    stepUntil([] { return CloudService::shared().pending() == 0; });
    // Comparing with a list of one name checks two things at once: the right reply, and exactly
    // one call.
    for (int i = 0; i < kRequests; ++i) EXPECT_EQ(heard[i], std::vector<std::string>{names[i]}) << i;
}

// The lambda names the two runs, so test output shows the backend's name instead of an index.
INSTANTIATE_TEST_SUITE_P(Backends, CloudTest, ::testing::Values(CloudKind::Embedded, CloudKind::Server),
                         [](const auto& info) { return info.param == CloudKind::Embedded ? "Embedded" : "Server"; });

// For what the embedded store cannot show: several server instances working on the same tables.
class CloudServerTest : public CloudFixture {
protected:
    void SetUp() override { open(CloudKind::Server); }
};

TEST_F(CloudServerTest, InstancesShareTheTables) {
    const std::string name = "两台" + tag();
    CloudReply made = call([&](CloudTable& t, auto done) {
        t.createRow(CloudTable::Gearbrawl, CloudRow().set(GameScore::playername, name), &t, done);
    });
    ASSERT_TRUE(made.ok());
    // Connects as a player to the instance with index 1, after the create went through the
    // connection opened by SetUp.
    connect(false, 1);
    CloudReply found = call([&](CloudTable& t, auto done) {
        t.findRows(CloudTable::Gearbrawl, CloudQuery().whereEqualTo(GameScore::playername, name), &t, done);
    });
    ASSERT_EQ(found.rows.size(), 1u);
    EXPECT_EQ(found.rows[0].objectId(), made.row()->objectId());
    // The token was stored in the settings by the create and is sent to an instance that did not
    // issue it.
    CloudReply updated = call([&](CloudTable& t, auto done) {
        t.updateRow(CloudTable::Gearbrawl, made.row()->objectId(), CloudRow().set(GameScore::lv, 3), &t, done);
    });
    EXPECT_TRUE(updated.ok()) << "the token works on any instance";
}

}  // namespace
}  // namespace gb::test
