#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace gb {

// Records of one configuration table in file order, with the look-ups the tables share. Each look-up scans
// in file order and returns the first matching record, or null; a look-up exists only for records that have
// the field it matches.
template <class Record>
class ConfigTable {
public:
    ConfigTable() = default;
    // `source` is the resource path the records came from, for log lines.
    ConfigTable(std::vector<Record> records, std::string source)
        : mRecords(std::move(records)), mSource(std::move(source)) {}

    int GetCount() const { return static_cast<int>(mRecords.size()); }
    const std::vector<Record>& records() const { return mRecords; }
    const std::string& source() const { return mSource; }
    // The first record, or null for an empty table.
    const Record* first() const { return mRecords.empty() ? nullptr : &mRecords.front(); }

    const Record* GetIDCfg(int id) const requires requires(const Record& r) { r.ID; }
    { return find(&Record::ID, id); }
    const Record* GetIndexCfg(int index) const requires requires(const Record& r) { r.index; }
    { return find(&Record::index, index); }
    const Record* GetLVCfg(int lv) const requires requires(const Record& r) { r.LV; }
    { return find(&Record::LV, lv); }

    // The record of `id`, else (logged) the first record: for ids that come from stored settings. Null only
    // for an empty table.
    const Record* GetIDCfgOrFirst(int id) const requires requires(const Record& r) { r.ID; }
    {
        if (const Record* found = GetIDCfg(id)) return found;
        const Record* fallback = first();
        Log::warning(mSource + ": no record with ID " + std::to_string(id) +
                     (fallback ? ", using ID " + std::to_string(fallback->ID) : ", and the table is empty"));
        return fallback;
    }

private:
    template <class Field>
    const Record* find(Field Record::*field, const Field& value) const {
        auto it = std::ranges::find(mRecords, value, field);
        return it == mRecords.end() ? nullptr : &*it;
    }

    std::vector<Record> mRecords;
    std::string mSource;
};

}  // namespace gb
