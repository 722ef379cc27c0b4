/*
 * Sends each cloud request as a blocking HTTP transfer through libcurl and turns the answer into a
 * CloudReply. execute refuses malformed requests first, then borrows an easy handle from the idle
 * list, so that open connections are used again, and sets all its options anew. CloudWire supplies
 * the method, target and body and reads the answer; failures of the transfer itself become Timeout
 * or Network replies.
 */
#include "services/HttpCloudBackend.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/Log.h"
#include "services/CloudError.h"
#include "services/CloudSchema.h"
#include "services/CloudWire.h"

namespace gb {
namespace {

struct CurlCloser {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Kept-alive connections older than this are not reused: the service closes idle ones after 30 s.
constexpr long kMaxConnectionAgeSeconds = 20;

// libcurl calls this for each piece of the answer. Returning fewer bytes than were offered makes
// it abort the transfer with a write error, which execute reports as Network.
size_t collectBounded(char* data, size_t size, size_t count, void* out) {
    auto& body = *static_cast<std::string*>(out);
    if (body.size() + size * count > CloudWire::kMaxBody * 64) return 0;  // a runaway answer ends the transfer
    body.append(data, size * count);
    return size * count;
}

}  // namespace

HttpCloudBackend::HttpCloudBackend(Options options) : mOptions(std::move(options)) {
    static std::once_flag initialised;  // never cleaned up: workers may still be in a transfer at exit
    // libcurl's global set-up must come before the first handle; call_once keeps it to one run
    // however many backends are made.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void HttpCloudBackend::HandleCloser::operator()(void* handle) const {
    curl_easy_cleanup(handle);
}

// Takes the handle returned last, or makes a new one when none is idle. The lock covers only the
// list, not the creation, and the result is empty if libcurl cannot make a handle.
HttpCloudBackend::TransferHandle HttpCloudBackend::takeHandle() {
    {
        std::lock_guard lock(mMutex);
        if (!mIdle.empty()) {
            TransferHandle handle = std::move(mIdle.back());
            mIdle.pop_back();
            curl_easy_reset(handle.get());  // the options go; the connection stays
            return handle;
        }
    }
    return TransferHandle(curl_easy_init());
}

void HttpCloudBackend::giveBack(TransferHandle handle) {
    std::lock_guard lock(mMutex);
    mIdle.push_back(std::move(handle));
}

CloudReply HttpCloudBackend::execute(const CloudRequest& request) {
    if (!CloudSchema::table(request.table))
        return CloudReply::failure(CloudError::BadRequest, {}, "unknown table '" + request.table + "'");
    // The other kinds address a single row, so their id must be well formed before it can go into
    // a request.
    if (request.kind != CloudRequest::Kind::Find && request.kind != CloudRequest::Kind::Count &&
        request.kind != CloudRequest::Kind::Create && !CloudSchema::isValidId(request.objectId))
        return CloudReply::failure(CloudError::BadRequest, {}, "bad row id");

    TransferHandle curl = takeHandle();
    if (!curl) return CloudReply::failure(CloudError::Network, {}, "no HTTP handle");
    std::unique_ptr<curl_slist, CurlCloser> headers;
    // Appending returns the head of the list, so ownership is let go for the call and taken up
    // again from its result.
    auto header = [&](const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); };
    header("Content-Type: application/json");
    header("X-App-Key: " + mOptions.appKey);
    header("X-Request-Id: " + mOptions.requestId);
    if (!request.writeToken.empty()) header("Authorization: Bearer " + request.writeToken);
    if (!mOptions.adminKey.empty()) header("X-Admin-Key: " + mOptions.adminKey);

    const std::string url = mOptions.baseUrl + CloudWire::target(request);
    const std::string body = CloudWire::body(request);
    std::string answer;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, CloudWire::method(request));
    // libcurl keeps only pointers to the header list, the body and the answer buffer, so these
    // locals must live until the transfer has ended. The URL is copied.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (std::string_view(CloudWire::method(request)) != "GET") {
        // Setting a body would make the request a POST, but the custom method above still decides
        // the verb. The explicit size spares libcurl from measuring the text up to its first zero
        // byte.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collectBounded);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
    // Limits the whole transfer, connecting included, not just the wait for the first byte.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(mOptions.timeout.count()));
    // Keeps libcurl from using signals for timeouts, which would not suit transfers on worker
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (!mOptions.caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, mOptions.caFile.c_str());
    // Limits the URL to these two schemes, whatever else the library was built with.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_MAXAGE_CONN, kMaxConnectionAgeSeconds);

    const CURLcode code = curl_easy_perform(handle);
    giveBack(std::move(curl));
    // Only transport failures end here. An HTTP error status still counts as CURLE_OK, since
    // CURLOPT_FAILONERROR is not set, and is left to CloudWire::replyFrom.
    if (code != CURLE_OK) {
        Log::warning(std::string("cloud: ") + CloudWire::method(request) + " " + request.table + ": " +
                     curl_easy_strerror(code));
        return CloudReply::failure(code == CURLE_OPERATION_TIMEDOUT ? CloudError::Timeout : CloudError::Network, {},
                                   curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    CloudReply reply = CloudWire::replyFrom(request, status, answer);
    if (!reply.ok())
        Log::warning(std::string("cloud: ") + CloudWire::method(request) + " " + request.table + " answered " +
                     std::to_string(status) + (reply.detail.empty() ? "" : ": " + reply.detail));
    return reply;
}

}  // namespace gb
