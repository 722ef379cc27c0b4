/*
 * Formats an HttpResponse as the bytes of an HTTP/1.1 answer: status line, headers, blank line,
 * body. The close field is not read here; the caller folds it into the keepAlive argument of
 * serialized().
 */
#include "HttpResponse.h"

namespace gb {

const char* HttpResponse::reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Content Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 417:
            return "Expectation Failed";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            // Clients go by the number, so a status missing from the list still gives a
            // well-formed line.
            return "Status";
    }
}

std::string HttpResponse::serialized(bool keepAlive) const {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    text += "Content-Type: " + contentType + "\r\n";
    // Counted in bytes; on a connection that stays open the client finds the end of the answer by
    // it.
    text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    // HTTP/1.1 connections persist unless told otherwise, so only closing needs a header.
    if (!keepAlive) text += "Connection: close\r\n";
    text += "\r\n";
    text += body;
    return text;
}

}  // namespace gb
