/*
 * Turns bytes arriving in pieces of any size into one HttpRequest, as a state machine. feed() runs
 * the step of the current state: lines gather in mLine until their LF arrives, then that state's
 * method parses them and picks the next state. At HeadersDone it halts until the caller calls
 * readBody(), and after Complete or Failed it takes nothing more until reset(). Sizes are checked
 * before bytes are stored, and a broken rule goes through fail(), which records the status to
 * answer.
 */
#include "HttpRequestParser.h"

#include <algorithm>
#include <charconv>

namespace gb {
namespace {

bool isToken(char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// tolower is undefined for negative values, so bytes from 0x80 up go in as unsigned char.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr size_t kMaxChunkLine = 1024;

}  // namespace

// A decoded character is not looked at again: "a%2Bb+c" with plus gives "a+b c", the escaped plus
// staying a plus. An escape cut off by the end, such as "%4", counts as malformed, and out then
// holds only the part before it.
bool HttpRequestParser::decoded(std::string_view text, bool plus, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            const int high = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += plus && c == '+' ? ' ' : c;
        }
    }
    return true;
}

// keepAlive goes off because after a failed request the start of the next one is unknown.
void HttpRequestParser::fail(int status, std::string reason) {
    mState = State::Failed;
    mErrorStatus = status;
    mError = std::move(reason);
    mRequest.keepAlive = false;
}

void HttpRequestParser::reset() {
    mState = State::RequestLine;
    // The server moves the request out for its workers, so a fresh one is put here for the next.
    mRequest = HttpRequest();
    mLine.clear();
    mHeaderBytes = 0;
    mRemaining = 0;
    mChunked = false;
    mStarted = false;
    mErrorStatus = 0;
    mError.clear();
}

// Without a body the state becomes Complete right here: feed() does nothing on empty data, so it
// could not make that step itself.
void HttpRequestParser::readBody() {
    if (mState != State::HeadersDone) return;
    if (mChunked)
        mState = State::ChunkSize;
    else
        mState = mRemaining > 0 ? State::Body : State::Complete;
}

bool HttpRequestParser::takeHeaderLine(std::string_view data, size_t& used, const char* what) {
    // The limit is what the section has left. The min keeps the unsigned subtraction from
    // wrapping, as the count can pass the maximum: with 16380 of 16384 counted, a line of 3
    // characters and CR fits in the last 4, the count becomes 16385, and the next line's limit is
    // 0. Trailers go on from the headers' count.
    if (!takeLine(data, used, mLimits.maxHeaderBytes - std::min(mHeaderBytes, mLimits.maxHeaderBytes), 431, what))
        return false;
    mHeaderBytes += mLine.size() + 2;  // whole lines only, so the count is the same however bytes arrive
    return true;
}

// A partial line stays in mLine between calls, so mLine must be empty again before the next line
// starts. The limit is tested before the append and includes the CR, which is removed only once
// the LF is there, since the two may arrive in different calls.
bool HttpRequestParser::takeLine(std::string_view data, size_t& used, size_t limit, int status, const char* what) {
    const size_t end = data.find('\n', used);
    const size_t take = (end == std::string_view::npos ? data.size() : end) - used;
    if (mLine.size() + take > limit) {
        fail(status, std::string(what) + " is too long");
        used = data.size();
        return false;
    }
    mLine.append(data.substr(used, take));
    if (end == std::string_view::npos) {
        used = data.size();
        return false;
    }
    used = end + 1;
    if (!mLine.empty() && mLine.back() == '\r') mLine.pop_back();
    return true;
}

size_t HttpRequestParser::feed(std::string_view data) {
    size_t used = 0;
    while (used < data.size()) {
        if (mState == State::RequestLine && !mStarted) {
            // Empty lines before a request are allowed (a client's stray CR LF after a body).
            if (data[used] == '\r' || data[used] == '\n') {
                ++used;
                continue;
            }
            mStarted = true;
        }
        switch (mState) {
            case State::RequestLine:
                if (!takeLine(data, used, mLimits.maxLine, 414, "the address")) break;
                requestLine();
                mLine.clear();
                break;
            case State::Headers:
                if (!takeHeaderLine(data, used, "the header section")) break;
                headerLine();
                mLine.clear();
                break;
            case State::Body: {
                // Takes no more than the body is owed; bytes behind it belong to the chunk's end
                // or to the next request.
                const size_t take = static_cast<size_t>(std::min<unsigned long long>(mRemaining, data.size() - used));
                mRequest.body.append(data.substr(used, take));
                used += take;
                mRemaining -= take;
                if (mRemaining == 0) mState = mChunked ? State::ChunkEnd : State::Complete;
                break;
            }
            case State::ChunkSize:
                if (!takeLine(data, used, kMaxChunkLine, 400, "a chunk size line")) break;
                chunkSize();
                mLine.clear();
                break;
            case State::ChunkEnd:
                if (!takeLine(data, used, 2, 400, "the end of a chunk")) break;
                if (!mLine.empty())
                    fail(400, "a chunk does not end with CR LF");
                else
                    mState = State::ChunkSize;
                break;
            case State::Trailers:
                if (!takeHeaderLine(data, used, "the trailer section")) break;
                trailerLine();
                mLine.clear();
                break;
            case State::HeadersDone:
            case State::Complete:
            case State::Failed:
                return used;
        }
    }
    return used;
}

void HttpRequestParser::requestLine() {
    const size_t first = mLine.find(' ');
    const size_t second = first == std::string::npos ? std::string::npos : mLine.find(' ', first + 1);
    // Exactly two spaces are accepted: "GET /a HTTP/1.1" passes, a third space or a missing
    // version does not.
    if (second == std::string::npos || mLine.find(' ', second + 1) != std::string::npos) {
        fail(400, "the request line is malformed");
        return;
    }
    const std::string_view line(mLine);
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (method.empty() || !std::all_of(method.begin(), method.end(), isToken)) {
        fail(400, "the method is malformed");
        return;
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        fail(version.substr(0, 5) == "HTTP/" ? 505 : 400, "only HTTP/1.0 and HTTP/1.1 are served");
        return;
    }
    if (target.empty() || target[0] != '/' ||
        std::any_of(target.begin(), target.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        fail(400, "the address is malformed");
        return;
    }
    mRequest.method = std::string(method);
    mRequest.target = std::string(target);
    // HTTP/1.1 connections persist by default and HTTP/1.0 ones do not; a Connection header may
    // still change this in headersEnded().
    mRequest.keepAlive = version == "HTTP/1.1";
    const size_t question = target.find('?');
    // The query is cut off before decoding, so an escaped %3F stays part of the path.
    if (!decoded(target.substr(0, question), false, mRequest.path)) {
        fail(400, "the address has a malformed escape");
        return;
    }
    if (question != std::string_view::npos) {
        std::string_view query = target.substr(question + 1);
        while (!query.empty()) {
            const size_t amp = query.find('&');
            const std::string_view pair = query.substr(0, amp);
            query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
            // "a=1&&b" gives a with 1 and b with an empty value; the empty piece in between is
            // dropped. Splitting comes before decoding, so %26 and %3D can stand inside a value.
            // Repeated names are all kept by the multimap.
            if (pair.empty()) continue;
            const size_t equals = pair.find('=');
            std::string name, value;
            if (!decoded(pair.substr(0, equals), true, name) ||
                !decoded(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1), true,
                         value)) {
                fail(400, "a parameter has a malformed escape");
                return;
            }
            mRequest.params.emplace(std::move(name), std::move(value));
        }
    }
    mState = State::Headers;
}

void HttpRequestParser::headerLine() {
    if (mLine.empty()) {
        headersEnded();
        return;
    }
    if (mRequest.headers.size() >= mLimits.maxHeaders) {
        fail(431, "more than " + std::to_string(mLimits.maxHeaders) + " headers");
        return;
    }
    const size_t colon = mLine.find(':');
    const std::string_view line(mLine);
    // Without a colon, name is the whole line and the test below refuses it. The token test also
    // refuses a blank before the colon and continuation lines that begin with a blank.
    const std::string_view name = line.substr(0, colon);
    if (colon == std::string::npos || name.empty() || !std::all_of(name.begin(), name.end(), isToken)) {
        fail(400, "a header line is malformed");
        return;
    }
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (std::any_of(value.begin(), value.end(), [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; })) {
        fail(400, "a header value holds a control character");
        return;
    }
    mRequest.headers.emplace_back(lowered(name), std::string(value));
}

// Decides how the body is framed before any of it is read: chunked, a known length in mRemaining,
// or none.
void HttpRequestParser::headersEnded() {
    std::string length;
    int lengths = 0;
    std::string coding;
    for (const auto& [name, value] : mRequest.headers) {
        if (name == "content-length") {
            if (lengths++ > 0 && value != length) {
                fail(400, "Content-Length is given twice");
                return;
            }
            length = value;
        } else if (name == "transfer-encoding") {
            // Several headers of this kind join into one list: "gzip" and "chunked" become
            // "gzip,chunked", which is then refused as not plain chunked.
            coding += (coding.empty() ? "" : ",") + lowered(value);
        } else if (name == "connection") {
            const std::string option = lowered(value);
            if (option.find("close") != std::string::npos) mRequest.keepAlive = false;
            if (option.find("keep-alive") != std::string::npos) mRequest.keepAlive = true;
        } else if (name == "expect") {
            if (lowered(value) != "100-continue") {
                fail(417, "only 'Expect: 100-continue' is understood");
                return;
            }
            mRequest.expectsContinue = true;
        }
    }
    if (!coding.empty()) {
        // A request carrying both could be read two ways by two servers; it is refused.
        if (lengths > 0) {
            fail(400, "both Content-Length and Transfer-Encoding are given");
            return;
        }
        if (coding != "chunked") {
            fail(501, "only the chunked transfer coding is understood");
            return;
        }
        mChunked = true;
    } else if (lengths > 0) {
        unsigned long long bytes = 0;
        // from_chars takes neither a sign nor a leading blank here and stops at the first
        // character that is no digit, so end must reach the end of the text: "12a" is refused with
        // 400, while a number too large for the type gives 413.
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
        if (length.empty() || error != std::errc() || end != length.data() + length.size()) {
            fail(error == std::errc::result_out_of_range ? 413 : 400,
                 error == std::errc::result_out_of_range
                     ? "the body is larger than " + std::to_string(mLimits.maxBody) + " bytes"
                     : "the Content-Length is not a number");
            return;
        }
        if (bytes > mLimits.maxBody) {
            fail(413, "the body is larger than " + std::to_string(mLimits.maxBody) + " bytes");
            return;
        }
        mRemaining = bytes;
    }
    mState = State::HeadersDone;
}

void HttpRequestParser::chunkSize() {
    const std::string_view line = trimmed(std::string_view(mLine).substr(0, mLine.find(';')));
    unsigned long long size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
    // For an overflowing number from_chars still moves end past all the digits, so a huge but
    // well-formed size goes on to the 413 below.
    if (line.empty() || end != line.data() + line.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range)) {
        fail(400, "a chunk size is malformed");
        return;
    }
    // The body so far never exceeds maxBody, so the subtraction cannot wrap, whereas adding a huge
    // size could. With 65000 of 65536 bytes read, 536 are left: the chunk size 218 (hex for 536)
    // passes and 219 does not.
    if (error == std::errc::result_out_of_range || size > mLimits.maxBody - mRequest.body.size()) {
        fail(413, "the body is larger than " + std::to_string(mLimits.maxBody) + " bytes");
        return;
    }
    if (size == 0) {
        mState = State::Trailers;
        return;
    }
    mRemaining = size;
    mState = State::Body;
}

// Trailers are checked for a colon and dropped; they never reach the request's headers.
void HttpRequestParser::trailerLine() {
    if (mLine.empty()) {
        mState = State::Complete;
        return;
    }
    if (mLine.find(':') == std::string::npos) fail(400, "a trailer line is malformed");
}

}  // namespace gb
