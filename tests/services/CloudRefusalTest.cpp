/*
 * Sends requests straight over HTTP, or over a bare socket, and checks the status, the JSON reason
 * and the server's log line of each refusal. The fixture opens the server, made() seeds rows
 * through the same raw client, and a table of cases then drives one request after another. Each
 * answer is also fed through CloudWire to see which text the game would show. At the end the
 * seeded rows are read back, which shows that the refused requests changed nothing. Two further
 * tests cover oversize bodies, one with the game's own backend and one with headers alone.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "services/CloudError.h"
#include "services/CloudFixture.h"
#include "services/CloudWire.h"
#include "services/HttpCloudBackend.h"

namespace gb::test {
namespace {

using Json = nlohmann::json;

// Raw HTTP against the private server: what the game's client never sends, the server must still refuse.
class CloudRefusalTest : public CloudFixture {
protected:
    // open() can skip or fail the test, and neither leaves this function by itself. Without the
    // early return, server.urls.at(0) could throw on an empty list and hide the real reason.
    void SetUp() override {
        open(CloudKind::Server);
        if (IsSkipped() || HasFatalFailure()) return;
        client = std::make_unique<httplib::Client>(server.urls.at(0));
        client->set_read_timeout(10, 0);
    }

    // A status of 0 with a null body stands for a request that got no HTTP answer at all.
    struct Answer {
        int status = 0;
        Json body;
    };
    Answer send(const std::string& method, const std::string& path, const std::string& body,
                const httplib::Headers& headers) {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.headers = headers;
        request.body = body;
        // The type is added just when there is a body and the caller has not chosen one, so a test
        // can still send a different Content-Type.
        if (!body.empty() && !request.has_header("Content-Type"))
            request.set_header("Content-Type", "application/json");
        auto result = client->send(request);
        if (!result) return {};
        // With exceptions turned off, a body that is not JSON becomes a discarded value.
        // is_object() is false for it, so the caller's assertion reports it instead of an
        // exception ending the test.
        return {result->status, Json::parse(result->body, nullptr, false)};
    }
    httplib::Headers keyed(const std::string& requestId) const {
        return {{"X-App-Key", server.appKey}, {"X-Request-Id", requestId}};
    }
    // A created row's id and token.
    std::pair<std::string, std::string> made(const std::string& table, const Json& values, bool asOperator) {
        httplib::Headers headers = keyed("make-" + tag());
        // Redeem codes need the operator's key: the same POST without it is one of the refusals
        // below, with status 403.
        if (asOperator) headers.emplace("X-Admin-Key", server.adminKey);
        Answer answer = send("POST", "/tables/" + table, values.dump(), headers);
        EXPECT_EQ(answer.status, 201) << answer.body.dump();
        return {answer.body.value("objectId", ""), answer.body.value("writeToken", "")};
    }
    Json row(const std::string& table, const std::string& id) {
        return send("GET", "/tables/" + table + "/" + id, "", keyed("read-" + tag())).body;
    }
    // Whether the server's log holds a line with every part (the line is written just after the answer).
    static bool logged(const std::filesystem::path& file, const std::vector<std::string>& parts) {
        // Polls for up to three seconds, reopening the file on each pass so that newly written
        // lines are seen. The do-while form gives at least one full scan.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        do {
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);) {
                bool all = true;
                // The parts may stand in any order but must share one line; matches spread over
                // several lines do not count.
                for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
                if (all) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    std::unique_ptr<httplib::Client> client;
};

// The two seeded rows are the targets of the refused updates. Their starting values (lv 1, 500
// coins, isGet false) are compared again after the last case.
TEST_F(CloudRefusalTest, RefusalsGetAStatusAReasonAndALogLine) {
    const auto [playerRow, playerToken] = made("Gearbrawl", {{"playername", "refused" + tag()}, {"lv", 1}}, false);
    const auto [codeRow, codeToken] =
        made("Duihuanma", {{"duihuanma", "r" + tag()}, {"coinCount", 500}, {"isGet", false}}, true);
    std::string manyParameters = "/tables/Gearbrawl?limit=1";
    // Together with limit this makes 41 parameters, over the allowed 32, while the address stays
    // far below 8 KiB. The refusal is thus about the count and not the length.
    for (int i = 0; i < 40; ++i) manyParameters += "&where.lv=" + std::to_string(i);
    // 40000 bytes in all, under the 65536-byte body limit, so the nesting is what gets refused and
    // not the size.
    const std::string nested = std::string(20000, '[') + std::string(20000, ']');

    // What the request carries as proof: the application key alone, nothing, or the application
    // key plus a right or wrong write token.
    enum class Key { App, None, Token, WrongToken };
    struct Case {
        const char* name;
        const char* method;
        std::string path;
        std::string body;
        Key key;
        int status;
        // A fragment that must appear both in the answer's error text and in the log line.
        std::string reason;
        CloudRequest::Kind kind;  // of the client request that would get this answer
    };
    using Kind = CloudRequest::Kind;
    const std::string player = "/tables/Gearbrawl/" + playerRow;
    const std::string code = "/tables/Duihuanma/" + codeRow;
    // Sizes lie just past the limit they probe where that matters: 1025 bytes against 1024, and
    // 4294967296, which is 2^32 and does not fit in 32 bits. The two redeem-code updates carry no
    // token: one would undo a claim, the other adds a coinCount to it. Claiming by isGet alone,
    // from false to true, is the change a player may make without a token.
    const Case cases[] = {
        {"no application key", "GET", "/tables/Gearbrawl?limit=1", "", Key::None, 401, "application key", Kind::Find},
        {"body over the limit", "POST", "/tables/Gearbrawl", Json{{"adress", std::string(70000, 'a')}}.dump(), Key::App,
         413, "larger than 65536 bytes", Kind::Create},
        {"field over its limit", "POST", "/tables/Gearbrawl", Json{{"adress", std::string(1025, 'a')}}.dump(), Key::App,
         413, "value of 'adress' is longer than 1024 bytes", Kind::Create},
        {"field over its limit in an update", "PATCH", player, Json{{"playername", std::string(1025, 'b')}}.dump(),
         Key::Token, 413, "value of 'playername' is longer than 1024 bytes", Kind::Update},
        {"malformed JSON", "POST", "/tables/Gearbrawl", R"({"playername": )", Key::App, 400, "JSON object",
         Kind::Create},
        {"JSON that is no object", "PATCH", player, "[1, 2]", Key::Token, 400, "JSON object", Kind::Update},
        {"deeply nested JSON", "POST", "/tables/Gearbrawl", nested, Key::App, 400, "JSON object", Kind::Create},
        {"malformed UTF-8", "POST", "/tables/Gearbrawl", "{\"playername\": \"\xff\xfe\"}", Key::App, 400, "JSON object",
         Kind::Create},
        {"unknown table", "GET", "/tables/Nope?limit=1", "", Key::App, 400, "unknown table 'Nope'", Kind::Find},
        {"unknown member", "POST", "/tables/Gearbrawl", R"({"writeToken": "mine"})", Key::App, 400,
         "key 'writeToken' cannot be written", Kind::Create},
        {"service member", "PATCH", player, R"({"objectId": "other"})", Key::Token, 400,
         "key 'objectId' cannot be written", Kind::Update},
        {"ill-typed member", "POST", "/tables/Gearbrawl", R"({"lv": "seven"})", Key::App, 400, "bad value for 'lv'",
         Kind::Create},
        {"integer out of range", "PATCH", player, R"({"lv": 4294967296})", Key::Token, 400, "bad value for 'lv'",
         Kind::Update},
        {"unknown query key", "GET", "/tables/Gearbrawl?where.writeToken=x", "", Key::App, 400,
         "unknown key 'writeToken'", Kind::Find},
        {"ill-typed query value", "GET", "/tables/Gearbrawl?where.lv=seven", "", Key::App, 400, "bad value for 'lv'",
         Kind::Find},
        {"limit out of range", "GET", "/tables/Gearbrawl?limit=100000", "", Key::App, 400, "limit must be", Kind::Find},
        {"long query value", "GET", "/tables/Gearbrawl?where.playername=" + std::string(600, 'x'), "", Key::App, 414,
         "parameter 'where.playername' is longer than 512 bytes", Kind::Find},
        {"too many parameters", "GET", manyParameters, "", Key::App, 414, "more than 32 parameters", Kind::Find},
        {"address over 8 KiB", "GET", "/tables/Gearbrawl?limit=1&x=" + std::string(9000, 'x'), "", Key::App, 414,
         "the address is too long", Kind::Find},
        {"update without a token", "PATCH", player, R"({"lv": 2})", Key::App, 401, "write token is missing",
         Kind::Update},
        {"update with a wrong token", "PATCH", player, R"({"lv": 2})", Key::WrongToken, 401, "does not match",
         Kind::Update},
        {"code unclaimed without a token", "PATCH", code + "?if.isGet=true", R"({"isGet": false})", Key::App, 401,
         "write token is missing", Kind::UpdateWhere},
        {"code changed along with the claim", "PATCH", code + "?if.isGet=false",
         R"({"isGet": true, "coinCount": 99999})", Key::App, 401, "write token is missing", Kind::UpdateWhere},
        {"code made by a player", "POST", "/tables/Duihuanma", R"({"coinCount": 99999})", Key::App, 403,
         "made by the operator", Kind::Create},
        {"no such row", "GET", "/tables/Gearbrawl/nosuchrow" + tag(), "", Key::App, 404, "no such row", Kind::Get},
    };
    // Requests go to the first address in server.urls, so the lines are looked for in the log of
    // the first instance.
    const std::filesystem::path serverLog = server.dir / "service.1.log";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tag and the counter make the id unique to this case, so a line left by an earlier
        // case or run cannot satisfy the log check.
        const std::string requestId = "refusal-" + tag() + "-" + std::to_string(++n);
        httplib::Headers headers =
            c.key == Key::None ? httplib::Headers{{"X-Request-Id", requestId}} : keyed(requestId);
        if (c.key == Key::Token) headers.emplace("Authorization", "Bearer " + playerToken);
        // This is the token handed out for the redeem code's row. It tests that a token is bound
        // to its row, not merely that it is well formed.
        if (c.key == Key::WrongToken) headers.emplace("Authorization", "Bearer " + codeToken);
        const Answer answer = send(c.method, c.path, c.body, headers);
        EXPECT_EQ(answer.status, c.status);
        // Has to stop the test here: Json::value() throws when called on something that is not an
        // object.
        ASSERT_TRUE(answer.body.is_object()) << "the answer is a JSON object";
        EXPECT_EQ(answer.body.value("code", 0), c.status);
        EXPECT_NE(answer.body.value("error", "").find(c.reason), std::string::npos) << answer.body.dump();

        CloudRequest request;
        request.kind = c.kind;
        request.table = "Gearbrawl";
        // Decodes the raw answer the way the game's client would, so the server's status and the
        // client's error table are checked against each other.
        const CloudReply reply = CloudWire::replyFrom(request, answer.status, answer.body.dump());
        EXPECT_EQ(reply.errorCode, c.status);
        EXPECT_EQ(reply.error, CloudError::message(c.status)) << "the client shows the code's text";
        // This is the catch-all text for codes without one of their own. Getting it here would
        // mean that the client has no message for a status the server really sends.
        EXPECT_NE(reply.error, "异常错误");

        // httplib refuses an address over its limit before it reads the headers: no request id to log.
        const std::string logId = c.status == 414 && c.reason == "the address is too long" ? "id=:" : requestId;
        // Warning level, id, status and reason have to meet in one line, so that a refusal can be
        // traced from the log alone.
        EXPECT_TRUE(logged(serverLog, {"[warning]", logId, std::to_string(c.status), c.reason}))
            << "no log line in " << serverLog;
    }

    // The cases above tried to set lv to 2 and to 4294967296 and to replace the name, so the old
    // values show that they were stopped before the write.
    const Json stored = row("Gearbrawl", playerRow);
    EXPECT_EQ(stored.value("lv", 0), 1) << "no refused update was written";
    EXPECT_EQ(stored.value("playername", ""), "refused" + tag());
    const Json redeem = row("Duihuanma", codeRow);
    EXPECT_EQ(redeem.value("coinCount", 0), 500);
    // The fallback is the opposite of the expected value, so a missing field fails the check
    // instead of passing by default. The fallbacks above work in the same way.
    EXPECT_EQ(redeem.value("isGet", true), false);
}

// One MiB is 16 times the body limit. The client may still be sending when the server refuses, and
// it must nevertheless come back with the 413 text rather than a connection error.
TEST_F(CloudRefusalTest, TheGamesClientIsToldABodyIsTooLarge) {
    HttpCloudBackend::Options options;
    options.baseUrl = server.urls.at(0);
    options.appKey = server.appKey;
    options.requestId = "large-" + tag();
    HttpCloudBackend backend(options);
    CloudRequest request;
    request.kind = CloudRequest::Kind::Create;
    request.table = "Gearbrawl";
    request.values.set("adress", std::string(1024 * 1024, 'a'));
    const CloudReply refused = backend.execute(request);
    EXPECT_EQ(refused.errorCode, CloudError::TooLarge);
    EXPECT_EQ(refused.error, "请求数据过大");

    // The same backend object is used again, so a connection spoiled by the refused upload would
    // show up here.
    request.values.set("adress", "small");
    EXPECT_TRUE(backend.execute(request).ok()) << "the server still answers";
}

TEST_F(CloudRefusalTest, AnOversizeBodyIsRefusedWithoutBeingRead) {
    // Only the headers are sent: a server that waited for the announced gigabyte would never answer.
    const std::string url = server.urls.at(0);
    // Takes the digits after the last colon; an address ending in ":8080" gives 8080.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(connection, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The leading :: picks the system call. The same goes for ::send below, since the fixture has
    // a member named send that would otherwise be found first.
    ASSERT_EQ(::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Bounds the wait: if the server stays silent, recv returns -1 after five seconds and the test
    // fails instead of hanging.
    const timeval wait{5, 0};  // below the server's read timeout
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // The empty line at the end closes the headers, and no byte of the body follows.
    const std::string head = "POST /tables/Gearbrawl HTTP/1.1\r\nHost: 127.0.0.1\r\nX-App-Key: " + server.appKey +
                             "\r\nContent-Type: application/json\r\nContent-Length: 1000000000\r\n\r\n";
    // MSG_NOSIGNAL turns a connection already closed by the server into an error return; a SIGPIPE
    // would kill the whole test program.
    ASSERT_EQ(::send(connection, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
    char answer[512] = {};
    // One byte is held back so that the zero-filled buffer stays terminated and can be read as a
    // string.
    const ssize_t got = recv(connection, answer, sizeof answer - 1, 0);
    // Closed before the assertions, because a failing ASSERT returns at once and would leak the
    // descriptor.
    close(connection);
    ASSERT_GT(got, 0) << "no answer while the body was still owed";
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::string(answer).rfind("HTTP/1.1 413", 0), 0u) << answer;
}

}  // namespace
}  // namespace gb::test
