#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/CloudRow.h"

namespace gb {

// The answer to one cloud request: an error (code and the text to show) or the result: the rows found, the row
// got, created (objectId, createdAt) or updated (objectId, updatedAt), the count of a count query, whether a
// conditional update changed the row, and the write token of a created row.
struct CloudReply {
    int errorCode = 0;
    std::string error;   // the text to show (CloudError::message; as written in code until delivered)
    std::string detail;  // what went wrong, for logs and the service's answer; never shown to the player
    std::vector<CloudRow> rows;
    long long count = 0;
    bool changed = false;
    std::string writeToken;
    std::string errorObjectId;  // the row an error names

    bool ok() const { return errorCode == 0; }
    // The first row, or null.
    const CloudRow* row() const { return rows.empty() ? nullptr : &rows.front(); }

    // An error with the text of its code as written in code (CloudError::codeMessage); safe on any thread.
    static CloudReply failure(int code, std::string_view objectId = {}, std::string detail = {});
    // Puts an error's text in the player's language (main thread).
    void localiseError();
};

}  // namespace gb
