#pragma once

#include "services/CloudReply.h"
#include "services/CloudRequest.h"

namespace gb {

// Carries out cloud requests: the embedded store, the HTTP client of the server, or the server's database.
// execute blocks until the answer is known and may be called from several threads at once.
class CloudBackend {
public:
    virtual ~CloudBackend() = default;
    virtual CloudReply execute(const CloudRequest& request) = 0;
};

}  // namespace gb
