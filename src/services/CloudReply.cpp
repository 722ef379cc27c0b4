#include "services/CloudReply.h"

#include "services/CloudError.h"

namespace gb {

CloudReply CloudReply::failure(int code, std::string_view objectId, std::string detail) {
    CloudReply reply;
    reply.errorCode = code;
    reply.error = CloudError::message(code, objectId);
    reply.detail = std::move(detail);
    return reply;
}

}  // namespace gb
