#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "HttpRequest.h"

namespace gb {

// Reads one HTTP/1.x request from bytes as they arrive, within limits: the request line, the header section
// (total bytes and count), and the body however it is sent (Content-Length or chunked, counted as decoded).
// It stops once after the headers (HeadersDone) so the caller can refuse the request before its body is read,
// and at Complete or Failed (with the status and reason to answer). Nothing it is fed can make it hold more
// than the limits, and every malformed input ends in Failed.
class HttpRequestParser {
public:
    struct Limits {
        size_t maxLine = 8192;          // the request line (and so the address)
        size_t maxHeaderBytes = 16384;  // the header section, and the trailers of a chunked body
        size_t maxHeaders = 64;
        size_t maxBody = 65536;  // the decoded body
    };
    enum class State { RequestLine, Headers, HeadersDone, Body, ChunkSize, ChunkEnd, Trailers, Complete, Failed };

    explicit HttpRequestParser(Limits limits) : mLimits(limits) {}

    // Consumes bytes; returns how many it used (it uses none at HeadersDone, Complete or Failed).
    size_t feed(std::string_view data);
    // Goes on to the body after HeadersDone.
    void readBody();
    // Ready for the next request on the connection.
    void reset();

    State state() const { return mState; }
    // Whether any byte of the current request has arrived.
    bool started() const { return mStarted; }
    HttpRequest& request() { return mRequest; }
    int errorStatus() const { return mErrorStatus; }
    const std::string& error() const { return mError; }

    // Percent-decoding ('+' as a space when plus is true); false for a malformed escape.
    static bool decoded(std::string_view text, bool plus, std::string& out);

private:
    // Takes one line (without CR LF) into mLine; false while it is incomplete.
    bool takeLine(std::string_view data, size_t& used, size_t limit, int status, const char* what);
    // Takes a header or trailer line, counted against the header section's limit; false while it is incomplete.
    bool takeHeaderLine(std::string_view data, size_t& used, const char* what);
    void requestLine();
    void headerLine();
    void headersEnded();
    void chunkSize();
    void trailerLine();
    void fail(int status, std::string reason);

    Limits mLimits;
    State mState = State::RequestLine;
    HttpRequest mRequest;
    std::string mLine;
    size_t mHeaderBytes = 0;
    unsigned long long mRemaining = 0;  // bytes of the body or current chunk still owed
    bool mChunked = false;
    bool mStarted = false;
    int mErrorStatus = 0;
    std::string mError;
};

}  // namespace gb
