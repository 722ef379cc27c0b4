#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/CloudBackend.h"

namespace gb {

// The client of the gearbrawl-cloud server over HTTP (libcurl). Sends the application key, the launch's
// request id, the row's write token (as a bearer token) and, when set, the admin key. Thread-safe: a call takes
// an idle transfer handle (or makes one) and gives it back after, so its kept-alive connection serves the next
// call instead of a new TCP and TLS handshake each time. The keys are never logged.
class HttpCloudBackend : public CloudBackend {
public:
    struct Options {
        std::string baseUrl;  // "http://127.0.0.1:8080"
        std::string appKey;
        std::string adminKey;  // empty on players' devices
        std::string requestId;
        std::chrono::milliseconds timeout{10000};
        std::string caFile;  // certificates to trust for https (a private proxy's own), or empty for the system's
    };

    explicit HttpCloudBackend(Options options);

    CloudReply execute(const CloudRequest& request) override;

private:
    struct HandleCloser {
        void operator()(void* handle) const;
    };
    using TransferHandle = std::unique_ptr<void, HandleCloser>;

    TransferHandle takeHandle();
    void giveBack(TransferHandle handle);

    Options mOptions;
    std::mutex mMutex;
    std::vector<TransferHandle> mIdle;
};

}  // namespace gb
