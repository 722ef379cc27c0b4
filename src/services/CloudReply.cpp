/*
 * Builds failed replies and later rewrites their text for the player, which works because
 * failure() stores the code and the row id beside the text.
 */
#include "services/CloudReply.h"

#include "services/CloudError.h"

namespace gb {

CloudReply CloudReply::failure(int code, std::string_view objectId, std::string detail) {
    CloudReply reply;
    reply.errorCode = code;
    reply.error = CloudError::codeMessage(code, objectId);
    reply.errorObjectId = std::string(objectId);
    reply.detail = std::move(detail);
    return reply;
}

void CloudReply::localiseError() {
    if (!ok()) error = CloudError::message(errorCode, errorObjectId);
}

}  // namespace gb
