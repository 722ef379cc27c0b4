// The cloud client's reading of an HTTP answer: any status and body give a reply, an error or a result, and
// rows hold only the table's keys. The first byte picks the request kind and table, the next two the status.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "services/CloudRequest.h"
#include "services/CloudSchema.h"
#include "services/CloudWire.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gb::Log::setEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 3) return 0;
    gb::CloudRequest request;
    request.kind = static_cast<gb::CloudRequest::Kind>(data[0] % 6);
    request.table = std::string(data[0] & 0x80 ? gb::CloudSchema::kDuihuanma : gb::CloudSchema::kGearbrawl);
    request.objectId = "0123456789abcdef01234567";
    const long status = 100 + (data[1] << 8 | data[2]) % 500;
    const std::string body(reinterpret_cast<const char*>(data) + 3, size - 3);
    const gb::CloudReply reply = gb::CloudWire::replyFrom(request, status, body);
    const bool unchanged = status == 412 && request.kind == gb::CloudRequest::Kind::UpdateWhere;
    if (reply.ok() && (status < 200 || status >= 300) && !unchanged) std::abort();
    if (!reply.ok() && reply.error.empty()) std::abort();
    const gb::CloudSchema::Table* table = gb::CloudSchema::table(request.table);
    for (const gb::CloudRow& row : reply.rows)
        for (const auto& item : row.values().items())
            if (!table->column(item.key()) || !gb::CloudSchema::fits(table->column(item.key())->type, item.value()))
                std::abort();
    return 0;
}
