#include "engine/platform/desktop/SettingsRecovery.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/platform/FileReader.h"
#include "engine/platform/desktop/StoreFileFormat.h"
#include "engine/platform/desktop/TablePages.h"
#include "engine/platform/desktop/WriteAheadLog.h"

namespace engine {

namespace {

// A real store holds a few dozen entries; a file with far more is not worth keeping whole.
constexpr size_t maxRows = 100000;
// Bytes; the largest store file whose header is worth rebuilding in memory.
constexpr size_t maxRebuiltFile = size_t{64} << 20;
// A damaged or foreign file may hold views or values that make a plain read run for ever.
constexpr int progressCallsAllowed = 20000;
constexpr int instructionsPerProgressCall = 1000;

using RowMap = std::map<std::string, SettingsRecovery::Row>;

enum class Scan { Complete, Stopped };

struct Connection {
    sqlite3* handle = nullptr;
    int progressCalls = 0;
    ~Connection() { sqlite3_close_v2(handle); }
};

int CountProgress(void* calls) {
    int& count = *static_cast<int*>(calls);
    return ++count > progressCallsAllowed ? 1 : 0;
}

void Guard(Connection& connection) {
    sqlite3_progress_handler(connection.handle, instructionsPerProgressCall, CountProgress,
                             &connection.progressCalls);
    sqlite3_limit(connection.handle, SQLITE_LIMIT_LENGTH, 1 << 20);
    // Functions named in the file's own schema (generated columns, defaults) stay harmless ones.
    sqlite3_db_config(connection.handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

// The row under the statement, when its kind and the storage class of its value agree.
bool TakeRow(sqlite3_stmt* stmt, SettingsRecovery::Row& row) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || sqlite3_column_type(stmt, 1) != SQLITE_INTEGER)
        return false;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_blob(stmt, 0));
    row.key.assign(key != nullptr ? key : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    const int valueType = sqlite3_column_type(stmt, 2);
    switch (sqlite3_column_int64(stmt, 1)) {
        case static_cast<int>(SettingKind::Int): {
            const sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
            if (valueType != SQLITE_INTEGER || value < INT32_MIN || value > INT32_MAX)
                return false;
            row.value.kind = SettingKind::Int;
            row.value.intValue = static_cast<int>(value);
            return true;
        }
        case static_cast<int>(SettingKind::Float):
            if (valueType != SQLITE_FLOAT)
                return false;
            row.value.kind = SettingKind::Float;
            row.value.floatValue = static_cast<float>(sqlite3_column_double(stmt, 2));
            return true;
        case static_cast<int>(SettingKind::String): {
            if (valueType != SQLITE_TEXT)
                return false;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(stmt, 2));
            row.value.kind = SettingKind::String;
            row.value.text.assign(text != nullptr ? text : "",
                            static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
            return true;
        }
        default:
            return false;
    }
}

// Reads the table in one direction until the end or the first page that does not read.
Scan ScanTable(sqlite3* db, const char* order, RowMap& rows) {
    const std::string sql = std::string("SELECT key, kind, value FROM settings ORDER BY key ") + order;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return Scan::Stopped;
    }
    int rc = SQLITE_ROW;
    while (rows.size() < maxRows && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        SettingsRecovery::Row row;
        if (TakeRow(stmt, row))
            rows.try_emplace(row.key, std::move(row));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? Scan::Complete : Scan::Stopped;
}

// Only a real table is read: a view or a virtual table in its place runs code of the file's own.
bool HasSettingsTable(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db,
                           "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings'"
                           " AND sql NOT LIKE 'CREATE VIRTUAL%'",
                           -1, &stmt, nullptr) == SQLITE_OK) {
        found = sqlite3_step(stmt) == SQLITE_ROW;
    }
    sqlite3_finalize(stmt);
    return found;
}

// Reads from both ends, so a damaged page in the middle loses only the rows it holds.
Scan ScanConnection(Connection& connection, RowMap& rows) {
    Guard(connection);
    if (!HasSettingsTable(connection.handle))
        return Scan::Stopped;
    if (ScanTable(connection.handle, "ASC", rows) == Scan::Complete)
        return Scan::Complete;
    ScanTable(connection.handle, "DESC", rows);
    return Scan::Stopped;
}

// SQLite takes "file:" names as URIs, in which these characters mean something.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
}

Scan ScanFile(const std::string& path, const char* query, RowMap& rows) {
    Connection connection;
    if (sqlite3_open_v2(FileUri(path, query).c_str(), &connection.handle,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        return Scan::Stopped;
    }
    return ScanConnection(connection, rows);
}

void PutBigEndian(std::string& bytes, size_t at, uint32_t value, size_t width = 4) {
    for (size_t i = 0; i < width; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xff);
}

// The 100-byte header of a store as this game makes them, for a file cut into pages of
// `pageSize`. Only what the pages themselves cannot tell is rebuilt; the freelist is dropped, so
// its pages read as unused.
void RebuildHeader(std::string& bytes, uint32_t pageSize) {
    std::memcpy(bytes.data(), "SQLite format 3", 16);
    PutBigEndian(bytes, 16, pageSize == 65536 ? 1 : pageSize, 2);
    // Rollback journal: a copy in memory has no write-ahead log beside it.
    bytes[18] = 1;
    bytes[19] = 1;
    bytes[20] = 0;
    bytes[21] = 64;
    bytes[22] = 32;
    bytes[23] = 32;
    const uint32_t changeCounter = StoreFileFormat::BigEndian(bytes, 24);
    PutBigEndian(bytes, 28, static_cast<uint32_t>(bytes.size() / pageSize));
    PutBigEndian(bytes, 32, 0);
    PutBigEndian(bytes, 36, 0);
    PutBigEndian(bytes, 44, 4);
    PutBigEndian(bytes, 48, 0);
    PutBigEndian(bytes, 52, 0);
    PutBigEndian(bytes, 56, SQLITE_UTF8);
    PutBigEndian(bytes, 64, 0);
    std::memset(bytes.data() + 72, 0, 20);
    PutBigEndian(bytes, 92, changeCounter);
}

// Page sizes worth trying, most likely first: what the damaged header still says, then SQLite's
// default, then the rest.
std::vector<uint32_t> PageSizeGuesses(const std::string& bytes) {
    std::vector<uint32_t> guesses;
    const auto add = [&](uint32_t size) {
        if (StoreFileFormat::IsPageSize(size) && std::find(guesses.begin(), guesses.end(), size) == guesses.end())
            guesses.push_back(size);
    };
    const uint32_t stated = StoreFileFormat::BigEndian(bytes, 16, 2);
    add(stated == 1 ? 65536 : stated);
    add(4096);
    for (uint32_t size = 512; size <= 65536; size *= 2)
        add(size);
    return guesses;
}

Scan ScanRebuiltCopy(const std::string& file, RowMap& rows) {
    for (const uint32_t pageSize : PageSizeGuesses(file)) {
        if (file.size() < pageSize)
            continue;
        std::string copy = file;
        RebuildHeader(copy, pageSize);
        Connection connection;
        if (sqlite3_open_v2(":memory:", &connection.handle, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            return Scan::Stopped;
        }
        // The copy outlives the connection, so SQLite may use its bytes without taking them over.
        if (sqlite3_deserialize(connection.handle, "main",
                                reinterpret_cast<unsigned char*>(copy.data()),
                                static_cast<sqlite3_int64>(copy.size()),
                                static_cast<sqlite3_int64>(copy.size()),
                                SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
            continue;
        }
        Guard(connection);
        if (!HasSettingsTable(connection.handle))
            continue;
        return ScanConnection(connection, rows);
    }
    return Scan::Stopped;
}

// The rows of the table's own pages, read without SQLite, for a file whose schema is lost.
void ReadTablePages(const std::string& path, const std::string& file, RowMap& rows) {
    const uint32_t reserved =
        file.starts_with("SQLite format 3") ? static_cast<unsigned char>(file[20]) : 0;
    std::map<uint32_t, std::string> logged;
    const std::optional<WriteAheadLog::Contents> log = WriteAheadLog::Read(path + "-wal", &logged);
    const std::map<uint32_t, std::string> none;
    std::vector<SettingsRecovery::Row> best;
    for (const uint32_t pageSize : PageSizeGuesses(file)) {
        if (file.size() < pageSize || reserved >= pageSize / 2)
            continue;
        const auto& newer = log && log->pageSize == pageSize ? logged : none;
        std::vector<SettingsRecovery::Row> found = TablePages(file, pageSize, reserved, newer).Rows();
        if (found.size() > best.size())
            best = std::move(found);
    }
    for (SettingsRecovery::Row& row : best)
        rows.try_emplace(row.key, std::move(row));
}

// A file SQLite cannot read as it stands: its bytes, read once, with the header rebuilt in memory
// and then through its table's own pages.
void ScanBytes(const std::string& path, RowMap& rows) {
    const FileText file = FileReader::Read(path, maxRebuiltFile);
    if (!file.Ok() || file.text.size() < 512)
        return;
    if (ScanRebuiltCopy(file.text, rows) != Scan::Complete)
        ReadTablePages(path, file.text, rows);
}

}  // namespace

std::vector<SettingsRecovery::Row> SettingsRecovery::ReadableRows(const std::string& path) {
    // SQLite would wait on a FIFO for ever and read a device without end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {};
    RowMap rows;
    // The write-ahead log holds the latest commits, but reading through it needs its index file,
    // which a read-only folder may lack; an immutable open then reads the main file alone.
    if (ScanFile(path, "mode=ro", rows) != Scan::Complete &&
        ScanFile(path, "immutable=1", rows) != Scan::Complete) {
        ScanBytes(path, rows);
    }
    std::vector<Row> list;
    list.reserve(rows.size());
    for (auto& [key, row] : rows)
        list.push_back(std::move(row));
    return list;
}

}  // namespace engine
