/*
 * Turns HTTP requests into CloudRequests for the backend and its replies into JSON answers. The
 * constructor hands HttpServer three callbacks: screen can refuse a request, handle routes it by
 * method and path, and log counts and records the answer. A table request goes from handle to
 * table, which checks the application key, lets parse fill the CloudRequest and has CloudWire turn
 * the backend's reply into a status and body. The callbacks share the metrics and the write
 * limiter.
 */
#include "CloudHttpServer.h"

#include <chrono>

#include "CloudLogLine.h"
#include "engine/Log.h"
#include "services/CloudBackend.h"
#include "services/CloudError.h"
#include "services/CloudSchema.h"
#include "services/CloudWire.h"

namespace gb {
namespace {

// Compares in time independent of where the texts differ.
bool sameKey(const std::string& given, const std::string& expected) {
    // An empty expected key matches nothing, not even a missing header, so a key left unset grants
    // no rights.
    if (given.size() != expected.size() || expected.empty()) return false;
    // Gathers the differing bits of every byte and is looked at only after the loop, so a mismatch
    // at the first byte costs as much as one at the last.
    unsigned char difference = 0;
    for (size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

// CloudLogLine::reasonOf reads "error" back out of this body for the log line, so the field name
// must stay the same in both places.
HttpResponse answer(int status, const std::string& detail) {
    HttpResponse response;
    response.status = status;
    response.body = nlohmann::json{{"code", status}, {"error", detail}}.dump();
    return response;
}

// The prefix must match exactly, including case and the one space; any other header value gives an
// empty token.
std::string bearer(const HttpRequest& request) {
    const std::string value = request.header("authorization");
    constexpr std::string_view kPrefix = "Bearer ";
    return value.substr(0, kPrefix.size()) == kPrefix ? value.substr(kPrefix.size()) : std::string();
}

// Decides both which requests screen checks for type and rate and which bodies parse reads, so a
// new writing method has to be added here as well as to the routes.
bool isWrite(const std::string& method) {
    return method == "POST" || method == "PATCH";
}

HttpServer::Options serverOptions(const CloudServerConfig& config) {
    HttpServer::Options options;
    options.threads = config.threads;
    options.maxConnections = static_cast<size_t>(config.maxConnections);
    // Behind the proxy every connection comes from its address; the proxy limits each client's connections.
    options.maxConnectionsPerClient =
        static_cast<size_t>(config.trustProxy ? config.maxConnections : config.maxConnectionsPerClient);
    options.headerTimeout = std::chrono::milliseconds(config.headerTimeoutMs);
    options.bodyTimeout = std::chrono::milliseconds(config.bodyTimeoutMs);
    options.idleTimeout = std::chrono::milliseconds(config.idleTimeoutMs);
    options.limits.maxBody = static_cast<size_t>(config.maxBody);
    return options;
}

}  // namespace

// mWrites is set up from mConfig because config has been moved from by then. This needs mConfig
// declared before mWrites, since members are initialised in declaration order.
CloudHttpServer::CloudHttpServer(CloudBackend& backend, CloudServerConfig config, Database database)
    : mBackend(backend),
      mConfig(std::move(config)),
      mDatabase(std::move(database)),
      mWrites(mConfig.writeRate, mConfig.writeBurst) {
    // The callbacks use this object's other members. mServer is declared last, so it is destroyed
    // before the metrics and the limiter they reach.
    mServer = std::make_unique<HttpServer>(
        serverOptions(mConfig), [this](const HttpRequest& q, const std::string& peer) { return handle(q, peer); },
        [this](const HttpRequest& q, const std::string& peer) { return screen(q, peer); },
        [this](const HttpRequest& q, const HttpResponse& r) { log(q, r); });
}

CloudHttpServer::~CloudHttpServer() = default;

// Answers under 400 and conditions that did not hold are logged as info, other 4xx answers as
// warnings and 5xx as errors; a 404 is a warning, a 503 an error.
void CloudHttpServer::log(const HttpRequest& request, const HttpResponse& response) {
    mMetrics.countAnswer(response.status);
    const std::string line = CloudLogLine::of(request, response);
    if (response.status < 400 || response.status == CloudError::PreconditionFailed)
        Log::info(line);
    else
        Log::write(response.status >= 500 ? LogLevel::Error : LogLevel::Warning, line);
}

std::string CloudHttpServer::clientOf(const HttpRequest& request, const std::string& peer) const {
    // Without a proxy in front the header is whatever the client chose to send, so only the
    // connection's address counts. The cut to 64 bytes keeps the limiter's keys short.
    if (!mConfig.trustProxy) return peer;
    const std::string forwarded = request.header("x-real-ip");
    return forwarded.empty() ? peer : forwarded.substr(0, 64);
}

// An empty result lets the request go on. The rate check comes last because it takes a token: a
// request refused for its parameters or content type costs the client nothing.
std::optional<HttpResponse> CloudHttpServer::screen(const HttpRequest& request, const std::string& peer) {
    if (request.params.size() > kMaxParameters)
        return answer(CloudError::UriTooLong, "more than " + std::to_string(kMaxParameters) + " parameters");
    const auto maxParameter = static_cast<size_t>(mConfig.maxParameter);
    for (const auto& [name, value] : request.params) {
        if (name.size() > maxParameter || value.size() > maxParameter)
            return answer(CloudError::UriTooLong, "parameter '" + name.substr(0, 64) + "' is longer than " +
                                                      std::to_string(maxParameter) + " bytes");
    }
    if (!isWrite(request.method)) return std::nullopt;
    // Writes take JSON only, so the parameters are the URL's (a form body would add its own).
    if (request.header("content-type").rfind("application/json", 0) != 0)
        return answer(CloudError::UnsupportedType, "the body must be JSON (Content-Type: application/json)");
    const std::string client = clientOf(request, peer);
    if (!mWrites.allow(client)) {
        HttpResponse refused = answer(CloudError::TooManyRequests, "too many writes from this client; try again later");
        // The limiter is asked a second time, at a slightly later moment, when a token may already
        // be back and the wait 0; the client is still told at least 1 second.
        refused.headers.emplace_back("Retry-After", std::to_string(std::max(1, mWrites.retryAfter(client))));
        return refused;
    }
    return std::nullopt;
}

bool CloudHttpServer::authorised(const HttpRequest& request) const {
    return sameKey(request.header("x-app-key"), mConfig.appKey);
}

HttpResponse CloudHttpServer::health() const {
    // With no reachable function given, the database counts as up.
    const bool up = !mDatabase.reachable || mDatabase.reachable();
    HttpResponse response = answer(up ? 200 : CloudError::Unavailable, up ? "" : "the database is unavailable");
    if (up) response.body = R"({"status":"ok"})";
    return response;
}

// Health, time and metrics are answered before any key check and are left out of the latency
// histogram, which observes only requests that reach table.
HttpResponse CloudHttpServer::handle(const HttpRequest& request, const std::string&) {
    const auto started = std::chrono::steady_clock::now();
    if (request.method == "GET" && request.path == "/health") return health();
    // The game's daily sign-in asks the server for the time, answered as the web time service does.
    if (request.method == "GET" && request.path == kTimePath) {
        HttpResponse response;
        response.contentType = "text/plain";
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        response.body = "t=" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
        return response;
    }
    if (request.method == "GET" && request.path == "/metrics") {
        HttpResponse response;
        response.contentType = "text/plain; version=0.0.4";
        response.body = mMetrics.text(mDatabase.metrics ? mDatabase.metrics() : std::string());
        return response;
    }
    constexpr std::string_view kTables = "/tables/";
    if (request.path.rfind(kTables, 0) != 0) return answer(CloudError::NotFound, "no such route");
    const std::string rest = request.path.substr(kTables.size());
    const size_t slash = rest.find('/');
    // For "/tables/scores/ab" the name is "scores" and the id "ab". For "/tables/scores" there is
    // no slash, so substr takes the whole rest and the id stays empty. "/tables/scores/" and
    // "/tables/scores/a/b" are no routes.
    const std::string name = rest.substr(0, slash);
    const std::string id = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    if (name.empty() || (slash != std::string::npos && (id.empty() || id.find('/') != std::string::npos)))
        return answer(CloudError::NotFound, "no such route");
    using Kind = CloudRequest::Kind;
    // Stays empty for combinations that are no route, such as POST with an id or PATCH without
    // one. The mere presence of "count" turns a GET into a count, whatever its value, and any
    // parameter on a PATCH makes it conditional.
    std::optional<Kind> kind;
    if (request.method == "GET")
        kind = id.empty() ? (request.params.count("count") ? Kind::Count : Kind::Find) : Kind::Get;
    if (request.method == "POST" && id.empty()) kind = Kind::Create;
    if (request.method == "PATCH" && !id.empty()) kind = request.params.empty() ? Kind::Update : Kind::UpdateWhere;
    if (!kind) return answer(CloudError::NotFound, "no such route");
    HttpResponse response = table(request, *kind, name, id);
    mMetrics.observe(std::chrono::steady_clock::now() - started);
    return response;
}

HttpResponse CloudHttpServer::table(const HttpRequest& request, CloudRequest::Kind kind, std::string name,
                                    std::string id) {
    // Checked before parse, so a caller without the key gets the same answer whether or not the
    // table exists.
    if (!authorised(request)) return answer(CloudError::Unauthorized, "the application key is missing or wrong");
    CloudRequest cloud;
    cloud.kind = kind;
    cloud.table = std::move(name);
    cloud.objectId = std::move(id);
    HttpResponse response;
    // On failure parse has already put the full refusal in response.
    if (!parse(request, response, cloud)) return response;
    const CloudReply reply = mBackend.execute(cloud);
    response.status = CloudWire::status(cloud, reply);
    response.body = CloudWire::replyBody(cloud, reply);
    return response;
}

bool CloudHttpServer::parse(const HttpRequest& request, HttpResponse& response, CloudRequest& cloud) {
    // Looked up first because reading the query and the conditions below needs the table's schema.
    const CloudSchema::Table* table = CloudSchema::table(cloud.table);
    if (!table) {
        response = answer(CloudError::BadRequest, "unknown table '" + cloud.table.substr(0, 64) + "'");
        return false;
    }
    // The token and the operator flag are only passed on here; a missing or wrong one is refused
    // by the backend, which knows what each table and request kind demands.
    cloud.writeToken = bearer(request);
    cloud.asOperator = sameKey(request.header("x-admin-key"), mConfig.adminKey);
    std::string error;
    const bool readsQuery = cloud.kind == CloudRequest::Kind::Find || cloud.kind == CloudRequest::Kind::Count;
    if (readsQuery && !CloudWire::queryFrom(*table, request.params, cloud.query, error)) {
        response = answer(CloudError::BadRequest, error);
        return false;
    }
    if (cloud.kind == CloudRequest::Kind::UpdateWhere &&
        !CloudWire::conditionsFrom(*table, request.params, cloud.conditions, error)) {
        response = answer(CloudError::BadRequest, error);
        return false;
    }
    if (isWrite(request.method)) {
        // With exceptions turned off, malformed text gives a discarded value. Valid JSON that is
        // not an object, such as an array or a number, is refused with it, as a row needs named
        // values.
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) {
            response = answer(CloudError::BadRequest, "the body must be a JSON object");
            return false;
        }
        cloud.values = CloudRow(std::move(body));
    }
    return true;
}

int CloudHttpServer::bind() {
    // The address is fixed in code; the configuration can change only the port.
    return mServer->bind("127.0.0.1", mConfig.port);
}

bool CloudHttpServer::listen() {
    return mServer->run();
}

void CloudHttpServer::stop() {
    mServer->stop();
}

}  // namespace gb
