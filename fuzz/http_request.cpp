// The leaderboard server's reading of requests: any bytes, cut into any pieces, end complete, failed with a
// status, or waiting for more, and never hold more than the limits. The first byte sets the piece size; a
// request read whole must read the same when fed in pieces.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "HttpRequestParser.h"

namespace {

gb::HttpRequestParser::Limits limits() {
    gb::HttpRequestParser::Limits l;
    l.maxLine = 256;
    l.maxHeaderBytes = 512;
    l.maxHeaders = 8;
    l.maxBody = 256;
    return l;
}

gb::HttpRequestParser parse(std::string_view bytes, size_t piece) {
    gb::HttpRequestParser parser(limits());
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t used = parser.feed(bytes.substr(at, std::min(piece, bytes.size() - at)));
        at += used;
        if (parser.state() == gb::HttpRequestParser::State::HeadersDone) {
            parser.readBody();
        } else if (used == 0) {
            break;
        }
        if (parser.request().body.size() > limits().maxBody) std::abort();
        if (parser.request().headers.size() > limits().maxHeaders) std::abort();
    }
    return parser;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    gb::HttpRequestParser whole = parse(bytes, bytes.size() + 1);
    gb::HttpRequestParser pieces = parse(bytes, 1 + data[0] % 16);
    if (whole.state() != pieces.state()) std::abort();
    if (whole.state() == gb::HttpRequestParser::State::Failed && whole.errorStatus() < 400) std::abort();
    if (whole.state() == gb::HttpRequestParser::State::Complete &&
        (whole.request().body != pieces.request().body || whole.request().path != pieces.request().path ||
         whole.request().params != pieces.request().params))
        std::abort();
    return 0;
}
