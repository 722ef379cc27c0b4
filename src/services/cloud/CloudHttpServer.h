#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ClientRateLimiter.h"
#include "CloudMetrics.h"
#include "CloudServerConfig.h"
#include "HttpServer.h"
#include "services/CloudRequest.h"

namespace gb {

class CloudBackend;

// The HTTP face of gearbrawl-cloud (the routes of CloudWire and the time of day), on 127.0.0.1 only, plus GET /health (whether the
// database answers) and GET /metrics (Prometheus text). Every table request needs the application key
// (X-App-Key); X-Admin-Key grants operator rights; the row token comes as a bearer token. Refused with a JSON
// reason ({"code", "error"}) and a log line: bodies over the size limit however they are sent, long or many
// query parameters, bodies that are not JSON objects, unknown tables and keys, ill-typed values, missing or
// wrong tokens, and writes over the client's rate (429). The client is the peer's address, or X-Real-IP when
// the configuration trusts the proxy in front. Stateless: everything lives in the backend.
class CloudHttpServer {
public:
    // What the server reports of its database: reachable now, and lines for /metrics.
    struct Database {
        std::function<bool()> reachable;
        std::function<std::string()> metrics;
    };

    CloudHttpServer(CloudBackend& backend, CloudServerConfig config, Database database = {});
    ~CloudHttpServer();

    // Binds to 127.0.0.1 and the configured port (0: any free one); the bound port, or -1.
    int bind();
    // Serves until stop(); false when it could not.
    bool listen();
    void stop();

private:
    HttpResponse handle(const HttpRequest& request, const std::string& peer);
    HttpResponse table(const HttpRequest& request, CloudRequest::Kind kind, std::string name, std::string id);
    HttpResponse health() const;
    // A refusal decided from the headers: parameters, the body's type and the client's write rate.
    std::optional<HttpResponse> screen(const HttpRequest& request, const std::string& peer);
    void log(const HttpRequest& request, const HttpResponse& response);
    // Fills the parts of the cloud request that the HTTP request carries; false with the answer set.
    bool parse(const HttpRequest& request, HttpResponse& response, CloudRequest& cloud);
    bool authorised(const HttpRequest& request) const;
    std::string clientOf(const HttpRequest& request, const std::string& peer) const;

    // The time request of the game's sign-in (any query), open without the application key.
    static constexpr const char* kTimePath = "/cgi-bin/gts/time5a.pr";
    static constexpr size_t kMaxParameters = 32;

    CloudBackend& mBackend;
    CloudServerConfig mConfig;
    Database mDatabase;
    CloudMetrics mMetrics;
    ClientRateLimiter mWrites;
    std::unique_ptr<HttpServer> mServer;
};

}  // namespace gb
