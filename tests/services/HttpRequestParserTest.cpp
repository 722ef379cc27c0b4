/*
 * Checks the request parser on complete, broken and oversized requests, on address decoding and on
 * keep-alive. The parser takes bytes through feed(), stops once the headers are in, and goes on to
 * the body only after readBody(); it ends as complete or failed, and reset() readies it for the
 * next request. The helper parsed() runs this sequence for the first two tests, while the last one
 * takes the steps by hand to check the stops between them.
 */
#include <gtest/gtest.h>

#include "HttpRequestParser.h"

namespace gb::test {
namespace {

using State = HttpRequestParser::State;

// Limits low enough for short literals to cross them; the expected reasons "larger than 16 bytes"
// and "more than 4" quote these numbers, so they change together.
HttpRequestParser::Limits smallLimits() {
    HttpRequestParser::Limits limits;
    limits.maxLine = 64;
    limits.maxHeaderBytes = 128;
    limits.maxHeaders = 4;
    limits.maxBody = 16;
    return limits;
}

// Feeds the bytes in pieces of `piece` bytes (0: all at once), going on to the body after the headers.
HttpRequestParser parsed(const std::string& bytes, size_t piece) {
    HttpRequestParser parser(smallLimits());
    size_t at = 0;
    // Also stops at a final state, so bytes after a complete or refused request are left unread.
    while (at < bytes.size() && parser.state() != State::Complete && parser.state() != State::Failed) {
        // The last piece may be shorter: 10 bytes in pieces of 7 go in as 7 and 3.
        const size_t size = piece == 0 ? bytes.size() - at : std::min(piece, bytes.size() - at);
        // feed() returns how many bytes it took, which can be fewer than offered, so the rest is
        // offered again on the next round.
        at += parser.feed(std::string_view(bytes).substr(at, size));
        // Without this call feed() would take nothing more and the loop would not end. For a
        // request with no body it also has to complete the parse, as no bytes are left to feed.
        if (parser.state() == State::HeadersDone) parser.readBody();
    }
    return parser;
}

TEST(HttpRequestParserTest, ReadsRequestsAndRefusesWhatBreaksTheLimitsHoweverTheBytesArrive) {
    struct Case {
        const char* name;
        std::string bytes;
        int status;  // 0: complete
        std::string body;
        std::string reason;
    };
    const std::string host = "Host: x\r\n";
    // Several cases sit right at a limit. The chunks of 8 and 8 fill the 16 bytes exactly and the
    // one of 1 goes over. The header section inside its limit has 107 + 8 + 2 = 117 bytes of 128,
    // with the request line not counted, and its 105-character line shows that the 64 of maxLine
    // does not bind headers. The long address makes a request line of 94. In "2\r\nabcd" the bytes
    // "cd" stand where the chunk's CR LF is due.
    const Case cases[] = {
        {"a bodiless request", "GET /tables/A?x=1 HTTP/1.1\r\n" + host + "\r\n", 0, "", ""},
        {"a sized body", "POST /t HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 0, "hello", ""},
        {"a chunked body",
         "POST /t HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4;ext=1\r\nWiki\r\n5\r\npedia\r\n0\r\n\r\n", 0,
         "Wikipedia", ""},
        {"chunked with trailers",
         "POST /t HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n2\r\nab\r\n0\r\nX-T: 1\r\n\r\n", 0, "ab", ""},
        {"a sized body over the limit", "POST /t HTTP/1.1\r\nContent-Length: 17\r\n\r\n", 413, "",
         "larger than 16 bytes"},
        {"a Content-Length past any integer", "POST /t HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
         413, "", "larger than 16 bytes"},
        {"chunks adding up over the limit",
         "POST /t HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n8\r\n12345678\r\n8\r\n12345678\r\n1\r\nx\r\n0\r\n\r\n",
         413, "", "larger than 16 bytes"},
        {"a chunk size past any integer",
         "POST /t HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffffffff\r\n", 413, "",
         "larger than 16 bytes"},
        {"a chunk size that is no number", "POST /t HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400, "",
         "chunk size"},
        {"a chunk without its CR LF", "POST /t HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabcd\r\n", 400, "",
         "chunk"},
        {"both length and coding", "POST /t HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\nabc",
         400, "", "both"},
        {"another coding", "POST /t HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 501, "", "chunked"},
        {"two different lengths", "POST /t HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 400, "",
         "twice"},
        {"a long address", "GET /" + std::string(80, 'a') + " HTTP/1.1\r\n\r\n", 414, "", "the address is too long"},
        {"a header section just inside its limit",
         "GET / HTTP/1.1\r\nX-A: " + std::string(100, 'a') + "\r\nX-B: 1\r\n\r\n", 0, "", ""},
        {"a long header section", "GET / HTTP/1.1\r\nX-A: " + std::string(200, 'a') + "\r\n\r\n", 431, "", "too long"},
        {"too many headers", "GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\nE: 5\r\n\r\n", 431, "", "more than 4"},
        {"a header without a colon", "GET / HTTP/1.1\r\nnonsense\r\n\r\n", 400, "", "header line"},
        {"a malformed escape", "GET /a%zz HTTP/1.1\r\n\r\n", 400, "", "escape"},
        {"an escape cut short", "GET /a?b=%4 HTTP/1.1\r\n\r\n", 400, "", "escape"},
        {"another protocol", "GET / HTTP/2.0\r\n\r\n", 505, "", "HTTP/1.0"},
        {"no protocol", "GET /\r\n\r\n", 400, "", "request line"},
        {"an address not from the root", "GET tables HTTP/1.1\r\n\r\n", 400, "", "address"},
        {"an unknown expectation", "POST /t HTTP/1.1\r\nExpect: magic\r\n\r\n", 417, "", "100-continue"},
    };
    for (const Case& c : cases) {
        // Single bytes split every CR LF, escape and number between two calls, and sevens cut at
        // shifting places; the result has to be the same as for the whole text at once.
        for (size_t piece : {size_t(0), size_t(1), size_t(7)}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            HttpRequestParser parser = parsed(c.bytes, piece);
            if (c.status == 0) {
                // A failed ASSERT leaves the whole test, so later cases do not run; the parser's
                // error is printed to explain an unexpected refusal.
                ASSERT_EQ(parser.state(), State::Complete) << parser.error();
                EXPECT_EQ(parser.request().body, c.body);
            } else {
                ASSERT_EQ(parser.state(), State::Failed);
                EXPECT_EQ(parser.errorStatus(), c.status);
                // Only a part of the message is compared, so its wording around the reason may
                // change.
                EXPECT_NE(parser.error().find(c.reason), std::string::npos) << parser.error();
                EXPECT_FALSE(parser.request().keepAlive) << "a refused request closes its connection";
            }
        }
    }
}

TEST(HttpRequestParserTest, DecodesTheAddressAndKeepsTheConnectionAsAsked) {
    HttpRequestParser parser = parsed(
        "GET /t/A%20B?p=a+b%26c&limit=5&flag HTTP/1.0\r\nX-Request-Id:  abc \r\n"
        "Connection: keep-alive\r\n\r\n",
        0);
    ASSERT_EQ(parser.state(), State::Complete);
    const HttpRequest& request = parser.request();
    EXPECT_EQ(request.path, "/t/A B");
    // Parameters are split before they are decoded: "a+b%26c" stays one value, its plus becomes a
    // space and %26 an ampersand. Decoded first, it would break apart at that ampersand.
    EXPECT_EQ(request.params.find("p")->second, "a b&c");
    EXPECT_EQ(request.params.find("limit")->second, "5");
    // A name without "=" is still recorded as a parameter.
    EXPECT_EQ(request.params.count("flag"), 1u);
    // The name is found whatever its case, and the spaces around the value are dropped.
    EXPECT_EQ(request.header("x-request-id"), "abc");
    // The request is HTTP/1.0, which closes by default, so this comes from its Connection header.
    EXPECT_TRUE(request.keepAlive);

    struct Case {
        const char* version;
        const char* connection;
        bool keepAlive;
    };
    // HTTP/1.1 stays open unless told to close, and HTTP/1.0 closes unless told to stay open.
    for (const Case& c :
         {Case{"HTTP/1.1", "", true}, Case{"HTTP/1.1", "Connection: close\r\n", false}, Case{"HTTP/1.0", "", false}}) {
        SCOPED_TRACE(std::string(c.version) + " " + c.connection);
        // An empty connection text adds no header line, so the final CR LF directly ends the head.
        HttpRequestParser p = parsed(std::string("GET / ") + c.version + "\r\n" + c.connection + "\r\n", 0);
        ASSERT_EQ(p.state(), State::Complete);
        EXPECT_EQ(p.request().keepAlive, c.keepAlive);
    }
}

TEST(HttpRequestParserTest, StopsAfterTheHeadersAndTakesTheNextRequestAfterAReset) {
    // Two requests back to back, as a client may send them on one connection: "ok" is the first
    // one's body, and the second starts right behind it.
    const std::string two =
        "POST /a HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\nokGET /b HTTP/1.1\r\n\r\n";
    HttpRequestParser parser(smallLimits());
    // The count of bytes taken marks where the body starts, and later where the second request
    // does.
    size_t used = parser.feed(two);
    ASSERT_EQ(parser.state(), State::HeadersDone);
    // Known before the body is read, so a caller can send its interim answer before it calls
    // readBody().
    EXPECT_TRUE(parser.request().expectsContinue);
    EXPECT_EQ(parser.feed(std::string_view(two).substr(used)), 0u) << "nothing is read before readBody";
    parser.readBody();
    // Offered everything that is left, the parser takes just the two body bytes and leaves the
    // next request for after the reset.
    used += parser.feed(std::string_view(two).substr(used));
    ASSERT_EQ(parser.state(), State::Complete);
    EXPECT_EQ(parser.request().body, "ok");

    parser.reset();
    EXPECT_FALSE(parser.started());
    parser.feed(std::string_view(two).substr(used));
    // A request without a body stops here as well and is not complete until readBody().
    ASSERT_EQ(parser.state(), State::HeadersDone);
    EXPECT_EQ(parser.request().path, "/b");
    // The first request's "ok" must not carry over into the second.
    EXPECT_TRUE(parser.request().body.empty());
}

}  // namespace
}  // namespace gb::test
