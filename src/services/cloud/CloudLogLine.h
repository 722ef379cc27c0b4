#pragma once

#include <string>
#include <string_view>

#include "HttpRequest.h"
#include "HttpResponse.h"

namespace gb {

// The log line of one answer: "METHOD path status id=request-id", and ": reason" for a refusal. Everything the
// client sent is escaped (control characters, backslashes and bytes outside printable ASCII as \xNN) and cut
// short, so a request can never write a line of its own or pass for another one.
class CloudLogLine {
public:
    static std::string of(const HttpRequest& request, const HttpResponse& response);
    // At most limit bytes of text, escaped.
    static std::string escaped(std::string_view text, size_t limit);
    // The error text of a refusal's body, or a reason for its status.
    static std::string reasonOf(const HttpResponse& response);
};

}  // namespace gb
