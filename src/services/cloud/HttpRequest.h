#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb {

// One HTTP/1.x request as the server read it.
struct HttpRequest {
    std::string method;
    std::string target;                                        // as sent: path and query text
    std::string path;                                          // percent-decoded, without the query
    std::multimap<std::string, std::string> params;            // the query's parameters, decoded
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in the order sent
    std::string body;
    bool keepAlive = true;
    bool expectsContinue = false;  // "Expect: 100-continue"

    // The first header of that name (lower case), or empty.
    std::string header(std::string_view name) const {
        for (const auto& [key, value] : headers)
            if (key == name) return value;
        return {};
    }
};

}  // namespace gb
