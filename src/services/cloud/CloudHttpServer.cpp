#include "CloudHttpServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>

#include "engine/Log.h"
#include "services/CloudBackend.h"
#include "services/CloudError.h"
#include "services/CloudSchema.h"
#include "services/CloudWire.h"

namespace gb {
namespace {

constexpr const char* kTablePath = R"(/tables/([^/]+))";
constexpr const char* kRowPath = R"(/tables/([^/]+)/([^/]+))";

// Compares in time independent of where the texts differ.
bool sameKey(const std::string& given, const std::string& expected) {
    if (given.size() != expected.size() || expected.empty()) return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

void answer(httplib::Response& response, int status, const std::string& detail) {
    response.status = status;
    response.set_content(nlohmann::json{{"code", status}, {"error", detail}}.dump(), "application/json");
}

// What the server says of a status it set without a reason (httplib's own refusals).
std::string reasonOf(int status) {
    switch (status) {
        case 400:
            return "the request is malformed";
        case 404:
            return "no such route";
        case 413:
            return "the body is too large";
        case 414:
            return "the address is too long";
        default:
            return "the request was refused";
    }
}

// The error text of a refusal's body, for the log.
std::string errorOf(const httplib::Response& response) {
    const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    return body.is_object() && body.contains("error") && body["error"].is_string() ? body["error"].get<std::string>()
                                                                                   : reasonOf(response.status);
}

// One line per request; a refusal says why, at warning level (error level for the server's own failures).
void logRequest(const httplib::Request& request, const httplib::Response& response) {
    std::string line = request.method + " " + request.path.substr(0, 128) + " " + std::to_string(response.status) +
                       " id=" + request.get_header_value("X-Request-Id").substr(0, 64);
    // A conditional update whose conditions do not hold is an answer, not a refusal.
    if (response.status < 400 || response.status == CloudError::PreconditionFailed) {
        Log::info(line);
        return;
    }
    line += ": " + errorOf(response).substr(0, 200);
    Log::write(response.status >= 500 ? LogLevel::Error : LogLevel::Warning, line);
}

std::string bearer(const httplib::Request& request) {
    const std::string value = request.get_header_value("Authorization");
    constexpr std::string_view kPrefix = "Bearer ";
    return value.substr(0, kPrefix.size()) == kPrefix ? value.substr(kPrefix.size()) : std::string();
}

}  // namespace

CloudHttpServer::CloudHttpServer(CloudBackend& backend, CloudServerConfig config)
    : mBackend(backend), mConfig(std::move(config)), mServer(std::make_unique<httplib::Server>()) {
    route();
}

CloudHttpServer::~CloudHttpServer() = default;

void CloudHttpServer::route() {
    httplib::Server& server = *mServer;
    const int threads = mConfig.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server.set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        mListener = socket;
    });
    server.set_payload_max_length(static_cast<size_t>(mConfig.maxBody));
    server.set_read_timeout(10, 0);
    server.set_write_timeout(10, 0);
    using Kind = CloudRequest::Kind;
    server.Get(kTablePath, [this](const httplib::Request& q, httplib::Response& r) {
        handle(q, r, q.has_param("count") ? Kind::Count : Kind::Find);
    });
    server.Get(kRowPath, [this](const httplib::Request& q, httplib::Response& r) { handle(q, r, Kind::Get); });
    server.Post(kTablePath, [this](const httplib::Request& q, httplib::Response& r) { handle(q, r, Kind::Create); });
    // The game's daily sign-in asks the server for the time, answered as the web time service does.
    server.Get(kTimePath, [](const httplib::Request&, httplib::Response& r) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        r.set_content("t=" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
                      "text/plain");
    });
    // A refusal is answered before the body is read (and, when the client waits for "100 Continue", as curl
    // does for larger bodies, before it is sent); the connection then closes.
    server.set_expect_100_continue_handler([this](const httplib::Request& q, httplib::Response& r) {
        if (!refused(q, r)) return 100;
        r.set_header("Connection", "close");
        return r.status;
    });
    server.set_pre_routing_handler([this](const httplib::Request& q, httplib::Response& r) {
        if (!refused(q, r)) return httplib::Server::HandlerResponse::Unhandled;
        r.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Patch(kRowPath, [this](const httplib::Request& q, httplib::Response& r) {
        handle(q, r, q.params.empty() ? Kind::Update : Kind::UpdateWhere);
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& r) {
        if (r.body.empty()) answer(r, r.status, reasonOf(r.status));
    });
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& r, std::exception_ptr) { answer(r, 500, "internal error"); });
    server.set_logger(logRequest);
}

bool CloudHttpServer::refused(const httplib::Request& request, httplib::Response& response) const {
    const std::string length = request.get_header_value("Content-Length");
    unsigned long long bytes = 0;
    const auto [end, failure] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (!length.empty() && (failure != std::errc() || end != length.data() + length.size())) {
        answer(response, CloudError::BadRequest, "the Content-Length is not a number");
        return true;
    }
    if (bytes > static_cast<unsigned long long>(mConfig.maxBody)) {
        answer(response, CloudError::TooLarge, "the body is larger than " + std::to_string(mConfig.maxBody) + " bytes");
        return true;
    }
    if (request.params.size() > kMaxParameters) {
        answer(response, CloudError::UriTooLong, "more than " + std::to_string(kMaxParameters) + " parameters");
        return true;
    }
    const auto maxParameter = static_cast<size_t>(mConfig.maxParameter);
    for (const auto& [name, value] : request.params) {
        if (name.size() > maxParameter || value.size() > maxParameter) {
            answer(response, CloudError::UriTooLong,
                   "parameter '" + name.substr(0, 64) + "' is longer than " + std::to_string(maxParameter) + " bytes");
            return true;
        }
    }
    // Writes take JSON only, so the parameters are the URL's (a form body would add its own).
    if ((request.method == "POST" || request.method == "PATCH") &&
        request.get_header_value("Content-Type").rfind("application/json", 0) != 0) {
        answer(response, CloudError::UnsupportedType, "the body must be JSON (Content-Type: application/json)");
        return true;
    }
    return false;
}

bool CloudHttpServer::authorised(const httplib::Request& request) const {
    return sameKey(request.get_header_value("X-App-Key"), mConfig.appKey);
}

bool CloudHttpServer::parse(const httplib::Request& request, httplib::Response& response, CloudRequest& cloud) {
    cloud.table = request.matches[1];
    if (request.matches.size() > 2) cloud.objectId = request.matches[2];
    const CloudSchema::Table* table = CloudSchema::table(cloud.table);
    if (!table) {
        answer(response, CloudError::BadRequest, "unknown table '" + cloud.table.substr(0, 64) + "'");
        return false;
    }
    cloud.writeToken = bearer(request);
    cloud.asOperator = sameKey(request.get_header_value("X-Admin-Key"), mConfig.adminKey);
    std::string error;
    const bool readsQuery = cloud.kind == CloudRequest::Kind::Find || cloud.kind == CloudRequest::Kind::Count;
    if (readsQuery && !CloudWire::queryFrom(*table, request.params, cloud.query, error)) {
        answer(response, CloudError::BadRequest, error);
        return false;
    }
    if (cloud.kind == CloudRequest::Kind::UpdateWhere &&
        !CloudWire::conditionsFrom(*table, request.params, cloud.conditions, error)) {
        answer(response, CloudError::BadRequest, error);
        return false;
    }
    const bool writes = cloud.kind == CloudRequest::Kind::Create || cloud.kind == CloudRequest::Kind::Update ||
                        cloud.kind == CloudRequest::Kind::UpdateWhere;
    if (writes) {
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) {
            answer(response, CloudError::BadRequest, "the body must be a JSON object");
            return false;
        }
        cloud.values = CloudRow(std::move(body));
    }
    return true;
}

void CloudHttpServer::handle(const httplib::Request& request, httplib::Response& response, CloudRequest::Kind kind) {
    if (!authorised(request)) {
        answer(response, CloudError::Unauthorized, "the application key is missing or wrong");
        return;
    }
    CloudRequest cloud;
    cloud.kind = kind;
    if (!parse(request, response, cloud)) return;
    const CloudReply reply = mBackend.execute(cloud);
    response.status = CloudWire::status(cloud, reply);
    response.set_content(CloudWire::replyBody(cloud, reply), "application/json");
}

int CloudHttpServer::bind() {
    const int port = mConfig.port == 0                                  ? mServer->bind_to_any_port("127.0.0.1")
                     : mServer->bind_to_port("127.0.0.1", mConfig.port) ? mConfig.port
                                                                        : -1;
    // httplib listens with a backlog of 5: a burst of new connections overflows it and waits for the client's
    // SYN retry (a second or more). Listening again on the socket sets a deeper backlog.
    if (port >= 0 && mListener >= 0 && ::listen(mListener, kListenBacklog) != 0)
        Log::warning("gearbrawl-cloud: cannot deepen the listen backlog; bursts of connections will wait");
    return port;
}

bool CloudHttpServer::listen() {
    return mServer->listen_after_bind();
}

void CloudHttpServer::stop() {
    mServer->stop();
}

}  // namespace gb
