/*
 * Builds the single line logged for an answer. The client's method, path and request id and the
 * reason of a refusal all pass through escaped, each with its own length limit.
 */
#include "CloudLogLine.h"

#include <nlohmann/json.hpp>

#include "services/CloudError.h"

namespace gb {

std::string CloudLogLine::escaped(std::string_view text, size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The limit counts bytes read, and each may become four characters. Unsigned bytes keep the
    // shift below within kHex: a line feed, 0x0a, becomes \x0a.
    for (unsigned char c : text.substr(0, limit)) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

std::string CloudLogLine::reasonOf(const HttpResponse& response) {
    // A body that is not JSON gives a discarded value instead of an exception, and the status's
    // own reason is used.
    const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    if (body.is_object() && body.contains("error") && body["error"].is_string())
        return body["error"].get<std::string>();
    return HttpResponse::reason(response.status);
}

std::string CloudLogLine::of(const HttpRequest& request, const HttpResponse& response) {
    // A dash stands for an empty method or path, so the later fields keep their positions.
    std::string line = (request.method.empty() ? std::string("-") : escaped(request.method, 16)) + " " +
                       (request.path.empty() ? std::string("-") : escaped(request.path, 128)) + " " +
                       std::to_string(response.status) + " id=" + escaped(request.header("x-request-id"), 64);
    // A conditional update whose conditions do not hold is an answer, not a refusal.
    if (response.status >= 400 && response.status != CloudError::PreconditionFailed)
        line += ": " + escaped(reasonOf(response), 200);
    return line;
}

}  // namespace gb
