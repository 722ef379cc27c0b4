#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gb {

// One HTTP answer; the server adds the status line, Content-Length and Connection.
struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    bool close = false;  // close the connection after it

    // The status line, headers and body as sent; keepAlive false adds "Connection: close".
    std::string serialized(bool keepAlive) const;
    static const char* reason(int status);
};

}  // namespace gb
