#pragma once

#include <string>
#include <string_view>

namespace gb {

// The error codes of the cloud table service and the texts the game shows for them. HTTP statuses keep their
// numbers; the codes below 100 are the client's own. The text comes from the code alone, never from the
// service's words; a code without a text gives "异常错误". The language tables are read on the main thread only,
// so a reply made on a worker thread carries the text as written in code and gets the player's language when it
// is delivered.
class CloudError {
public:
    static constexpr int None = 0;
    static constexpr int Network = 1;
    static constexpr int Timeout = 2;
    static constexpr int BadReply = 3;
    static constexpr int BadRequest = 400;
    static constexpr int Unauthorized = 401;
    static constexpr int Forbidden = 403;
    static constexpr int NotFound = 404;
    static constexpr int Conflict = 409;
    static constexpr int PreconditionFailed = 412;
    static constexpr int TooLarge = 413;
    static constexpr int UriTooLong = 414;
    static constexpr int UnsupportedType = 415;
    static constexpr int TooManyRequests = 429;
    static constexpr int Server = 500;
    static constexpr int Unavailable = 503;

    // The text in the player's language (main thread). NotFound names the row: "object not found for " + objectId.
    static std::string message(int code, std::string_view objectId = {});
    // The same text as written in code, without the language tables (any thread).
    static std::string codeMessage(int code, std::string_view objectId = {});

private:
    static std::string text(bool localised, int code, std::string_view objectId);
};

}  // namespace gb
