#pragma once

#include <filesystem>
#include <string>

namespace gb {

// Brings the database's tables up to this build at start: in one transaction, under a lock that serialises
// instances starting together, runs schema.sql (it creates only what is missing), then each file of
// migrations/ ("NNN-what.sql", in number order) above the version stored in "GearbrawlSchemaVersion", and stores
// the new version. A failure rolls everything back and is logged.
class PgSchema {
public:
    // The version after applying, or -1.
    static int apply(const std::string& dsn, const std::filesystem::path& schemaDir);
};

}  // namespace gb
