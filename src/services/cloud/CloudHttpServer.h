#pragma once

#include <memory>
#include <string>

#include "CloudServerConfig.h"
#include "services/CloudRequest.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace gb {

class CloudBackend;

// The HTTP face of gearbrawl-cloud (the routes of CloudWire and the time of day), on 127.0.0.1 only. Every table
// request needs the application key (X-App-Key); X-Admin-Key grants operator rights; the row token comes as a bearer
// token. Bodies over the configured size (refused before they are read), long or many query parameters, bodies that are
// not JSON objects, unknown tables and keys, ill-typed values and missing or wrong tokens get 4xx answers with a JSON
// reason ({"code", "error"}), and a log line with the reason. Stateless: everything lives in the backend.
class CloudHttpServer {
public:
    CloudHttpServer(CloudBackend& backend, CloudServerConfig config);
    ~CloudHttpServer();

    // Binds to 127.0.0.1 and the configured port (0: any free one); the bound port, or -1.
    int bind();
    // Serves until stop(); false when it could not.
    bool listen();
    void stop();

private:
    void route();
    void handle(const httplib::Request& request, httplib::Response& response, CloudRequest::Kind kind);
    // Fills the parts of the cloud request that the HTTP request carries; false with the answer set.
    bool parse(const httplib::Request& request, httplib::Response& response, CloudRequest& cloud);
    bool authorised(const httplib::Request& request) const;
    // Refuses, before the body is read, a body that is too large or not JSON and long or many query parameters;
    // true with the answer set.
    bool refused(const httplib::Request& request, httplib::Response& response) const;

    // The time request of the game's sign-in (any query), open without the application key.
    static constexpr const char* kTimePath = "/cgi-bin/gts/time5a.pr";
    static constexpr size_t kMaxParameters = 32;
    static constexpr int kListenBacklog = 1024;

    CloudBackend& mBackend;
    CloudServerConfig mConfig;
    std::unique_ptr<httplib::Server> mServer;
    int mListener = -1;  // the listening socket, once bound
};

}  // namespace gb
