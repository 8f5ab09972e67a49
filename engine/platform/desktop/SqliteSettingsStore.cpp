#include "engine/platform/desktop/SqliteSettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <system_error>

#include "engine/platform/DataFiles.h"
#include "engine/platform/Log.h"
#include "engine/platform/desktop/SettingsRecovery.h"
#include "engine/platform/desktop/WriteAheadLog.h"
#include "engine/platform/detail/UnreadEntries.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* fileName = "settings.db";
constexpr const char* memoryPath = ":memory:";
// Bytes: a store holds at least one page, and pages are never smaller.
constexpr uintmax_t minStoreBytes = 512;

// Each entry carries the kind it was written with, so a typed read can tell "absent" from
// "stored as something else" without guessing from SQLite's storage classes. The value column has
// no declared type: any affinity would turn a text such as "5" into a number.
constexpr const char* schemaSql =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value) WITHOUT ROWID";

// A store another process holds locked is healthy: it must not be moved aside.
bool IsLockError(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

struct SqliteSettingsStore::Database {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* version = nullptr;
    // Why the last Open failed: SQLite's message and extended error code.
    std::string failure;
    int failureCode = SQLITE_OK;

    // Entries read or written so far (an absent key as empty): readers run every frame, and a
    // read of the file copies the value. Dropped when another process (the settings tool) commits.
    mutable std::map<std::string, std::optional<SettingValue>> cache;
    mutable sqlite3_int64 seenVersion = -1;
    mutable UnreadEntries unread;
    // The store's own number, written into the file header with every commit (0: none yet).
    uint32_t stamp = 0;

    ~Database() { Close(); }

    void Close() {
        for (sqlite3_stmt* stmt : {select, upsert, remove, version})
            sqlite3_finalize(stmt);
        select = upsert = remove = version = nullptr;
        sqlite3_close_v2(handle);
        handle = nullptr;
        cache.clear();
        unread.Clear();
        seenVersion = -1;
        stamp = 0;
    }

    // Keeps why opening failed; false, so that a caller can return it.
    bool Fail(std::string text, int code) {
        failure = std::move(text);
        failureCode = code;
        return false;
    }

    bool Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(handle, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string text = message != nullptr ? message : sqlite3_errmsg(handle);
            sqlite3_free(message);
            return Fail(text, sqlite3_extended_errcode(handle));
        }
        return true;
    }

    // Null, with the reason kept, when the statement cannot be made.
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
            SQLITE_OK) {
            Fail(sqlite3_errmsg(handle), sqlite3_extended_errcode(handle));
            return nullptr;
        }
        return stmt;
    }

    // False, with the reason kept, when the file is not a usable store.
    bool Open(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            std::string text = handle != nullptr ? sqlite3_errmsg(handle) : "out of memory";
            int code = handle != nullptr ? sqlite3_extended_errcode(handle) : SQLITE_NOMEM;
            Close();
            return Fail(text, code);
        }
        // The developer tool may write while the game runs; wait for its lock instead of failing.
        sqlite3_busy_timeout(handle, 2000);
        // FULL syncs the log on every commit: a stored value survives a power cut, not only a
        // killed process.
        if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
            !CheckIntegrity() || !CheckTable() || !Exec(schemaSql)) {
            return false;
        }
        select = Prepare("SELECT kind, value FROM settings WHERE key = ?1");
        if (select == nullptr)
            return false;
        upsert = Prepare(
            "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3)"
            " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        if (upsert == nullptr)
            return false;
        remove = Prepare("DELETE FROM settings WHERE key = ?1");
        if (remove == nullptr)
            return false;
        version = Prepare("PRAGMA data_version");
        if (version == nullptr)
            return false;
        TakeStamp();
        return true;
    }

    // A file that holds tables but not this one is no store of ours, or one whose schema lost
    // the table's name: making the table afresh would hide every row it holds.
    bool CheckTable() {
        sqlite3_stmt* stmt = Prepare(
            "SELECT count(*), sum(type = 'table' AND name = 'settings') FROM sqlite_schema");
        if (stmt == nullptr)
            return false;
        bool fine = true;
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) > 0 &&
            sqlite3_column_int(stmt, 1) == 0) {
            fine = false;
        }
        sqlite3_finalize(stmt);
        return fine || Fail("it holds no settings table", SQLITE_CORRUPT);
    }

    bool CheckIntegrity() {
        // The full check, not quick_check: only it sees keys out of order in the table's pages,
        // which make lookups miss stored keys. The store holds a few dozen rows, so it is cheap.
        sqlite3_stmt* stmt = Prepare("PRAGMA integrity_check(1)");
        if (stmt == nullptr)
            return false;
        std::string verdict;
        int rc = sqlite3_step(stmt);
        int code = SQLITE_CORRUPT;
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        } else {
            verdict = sqlite3_errmsg(handle);
            code = sqlite3_extended_errcode(handle);
        }
        sqlite3_finalize(stmt);
        return verdict == "ok" || Fail(verdict, code);
    }

    void BindKey(sqlite3_stmt* stmt, const std::string& key) const {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }

    // Leaves the statement ready for its next use whatever happened.
    void Finish(sqlite3_stmt* stmt) const {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }

    void RunWrite(sqlite3_stmt* stmt, const std::string& key) {
        // Outside a batch each write is a commit of its own, stamped as every commit is.
        const bool own = sqlite3_get_autocommit(handle) != 0 &&
                         sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) ==
                             SQLITE_OK;
        const bool written = sqlite3_step(stmt) == SQLITE_DONE;
        if (!written)
            Log::Error("settings store: writing '" + key + "' failed: " + sqlite3_errmsg(handle));
        Finish(stmt);
        if (!own)
            return;
        if (!written) {
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return;
        }
        CommitStamped("writing '" + key + "'");
    }

    // Writes the store's number into the file header inside the open transaction, so that every
    // commit in the write-ahead log carries it.
    void Stamp() {
        if (stamp == 0)
            return;
        const std::string sql = "PRAGMA user_version = " + std::to_string(static_cast<int32_t>(stamp));
        sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
    }

    void CommitStamped(const std::string& what) {
        Stamp();
        if (sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Log::Error("settings store: " + what + " was not kept (" + sqlite3_errmsg(handle) + ")");
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

    // A store made before stores carried a number gets one; the file takes it at once.
    void TakeStamp() {
        sqlite3_stmt* stmt = Prepare("PRAGMA user_version");
        if (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW)
            stamp = static_cast<uint32_t>(sqlite3_column_int(stmt, 0));
        sqlite3_finalize(stmt);
        if (stamp != 0 || sqlite3_db_readonly(handle, "main") == 1)
            return;
        std::random_device random;
        while (stamp == 0)
            stamp = random();
        if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return;
        Stamp();
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(handle, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    }

    void Begin() {
        if (handle == nullptr)
            return;
        // IMMEDIATE takes the write lock now (waiting for the tool as a write would), so the
        // writes inside cannot fail half-way for want of it.
        if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Log::Error(std::string("settings store: a change of several entries could not begin (") +
                       sqlite3_errmsg(handle) + "); each entry is written on its own");
        }
    }

    void Commit() {
        if (handle == nullptr || sqlite3_get_autocommit(handle) != 0)
            return;
        CommitStamped("a change of several entries");
    }

    // Writes `rows` in one commit: one sync instead of one per entry.
    void Restore(const std::vector<SettingsRecovery::Row>& rows) {
        if (upsert == nullptr || rows.empty())
            return;
        sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
        for (const SettingsRecovery::Row& row : rows)
            Write(row.key, row.value);
        CommitStamped("keeping what still read");
    }

    void Write(const std::string& key, const SettingValue& value) {
        if (upsert == nullptr)
            return;
        cache[key] = value;
        if (unread.KeepsFromWrite(key))
            return;
        BindKey(upsert, key);
        sqlite3_bind_int(upsert, 2, static_cast<int>(value.kind));
        switch (value.kind) {
            case SettingKind::Int:
                sqlite3_bind_int(upsert, 3, value.intValue);
                break;
            case SettingKind::Float:
                sqlite3_bind_double(upsert, 3, value.floatValue);
                break;
            case SettingKind::String:
                sqlite3_bind_text(upsert, 3, value.text.data(), static_cast<int>(value.text.size()),
                                  SQLITE_STATIC);
                break;
        }
        RunWrite(upsert, key);
    }

    std::optional<SettingValue> Read(const std::string& key) const {
        if (select == nullptr)
            return std::nullopt;
        DropCacheOnOutsideCommit();
        if (const auto cached = cache.find(key); cached != cache.end())
            return cached->second;
        std::optional<SettingValue> value;
        if (!unread.Holds(key))
            value = Fetch(key);
        cache.emplace(key, value);
        return value;
    }

    void Forget(const std::string& key) {
        cache[key] = std::nullopt;
        unread.Forget(key);
    }

    std::optional<std::string> WhyUnread(const std::string& key) const {
        Read(key);
        return unread.Why(key);
    }

private:
    void DropCacheOnOutsideCommit() const {
        if (sqlite3_step(version) == SQLITE_ROW) {
            const sqlite3_int64 now = sqlite3_column_int64(version, 0);
            if (now != seenVersion)
                cache.clear();
            seenVersion = now;
        }
        sqlite3_reset(version);
    }

    std::optional<SettingValue> Fetch(const std::string& key) const {
        BindKey(select, key);
        std::optional<SettingValue> found;
        const int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            const sqlite3_int64 kind = sqlite3_column_int64(select, 0);
            const size_t bytes = static_cast<size_t>(sqlite3_column_bytes(select, 1));
            if (kind < static_cast<int>(SettingKind::Int) ||
                kind > static_cast<int>(SettingKind::String)) {
                unread.HoldUnknownKind(key, std::to_string(kind));
            } else if (bytes > SettingsStore::maxValueBytes) {
                unread.HoldTooLarge(key, bytes);
            } else {
                found = TakeValue(static_cast<SettingKind>(kind));
            }
        } else if (rc != SQLITE_DONE) {
            Log::Error("settings store: reading '" + key + "' failed: " + sqlite3_errmsg(handle));
        }
        Finish(select);
        return found;
    }

    SettingValue TakeValue(SettingKind kind) const {
        SettingValue value;
        value.kind = kind;
        switch (kind) {
            case SettingKind::Int:
                value.intValue = sqlite3_column_int(select, 1);
                break;
            case SettingKind::Float:
                // SQLite keeps a NaN as NULL, which would read back as 0.
                value.floatValue = sqlite3_column_type(select, 1) == SQLITE_NULL
                                       ? std::numeric_limits<float>::quiet_NaN()
                                       : static_cast<float>(sqlite3_column_double(select, 1));
                break;
            case SettingKind::String: {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(select, 1));
                value.text.assign(text != nullptr ? text : "",
                                  static_cast<size_t>(sqlite3_column_bytes(select, 1)));
                break;
            }
        }
        return value;
    }
};

namespace {

// Moves the store and its journal files aside so the next open starts from an empty file; a
// journal left behind would otherwise be replayed into the fresh store.
std::string MoveAside(const std::string& path) {
    const std::string target = DataFiles::SetAside(path, "corrupt");
    if (target.empty())
        return "";
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (fs::exists(fs::symlink_status(from, ec)))
            fs::rename(from, target + suffix, ec);
    }
    return target;
}

// Why the game may only read the store file at `file`; empty when it may write there.
std::string WhyReadOnly(const std::string& folder, const std::string& file) {
    // A journal file must be made beside the store, so the folder must take writes too.
    if (::access(folder.c_str(), W_OK) != 0)
        return std::string("its folder cannot be written: ") + std::strerror(errno);
    if (::access(file.c_str(), W_OK) != 0)
        return std::string("the file cannot be written: ") + std::strerror(errno);
    return "";
}

// Why SQLite could not write the log or the index beside the store at `file`; empty when it can
// (or when they are yet to be made).
std::string WhyJournalUnwritable(const std::string& file) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string path = file + suffix;
        const std::string name = fs::path(path).filename().string();
        if (!fs::exists(fs::symlink_status(path, ec)))
            continue;
        if (!fs::is_regular_file(fs::status(path, ec)))
            return name + " is not a regular file";
        if (::access(path.c_str(), W_OK) != 0)
            return name + " cannot be written: " + std::strerror(errno);
    }
    return "";
}

// SQLite's integrity report puts each finding on a line of its own; the log keeps one per message.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            if (!line.empty() && !line.ends_with("; "))
                line += "; ";
        } else {
            line += c;
        }
    }
    while (line.ends_with("; ") || line.ends_with(' '))
        line.pop_back();
    return line;
}

std::string SettingsCount(size_t n) {
    return std::to_string(n) + (n == 1 ? " setting" : " settings");
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::string& folder)
    : db(std::make_unique<Database>()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    filePath = (fs::path(folder) / fileName).string();
    const bool present = fs::exists(fs::symlink_status(filePath, ec));
    const bool regular = fs::is_regular_file(fs::status(filePath, ec));
    std::string reason;
    int code = SQLITE_OK;
    bool openedReadOnly = false;
    const uintmax_t size = regular ? fs::file_size(filePath, ec) : 0;
    if (regular && size >= minStoreBytes)
        SetAsideForeignLog();
    // Until its first checkpoint a new store keeps everything in its log, its file still empty.
    const bool logged = fs::is_regular_file(filePath + "-wal", ec) &&
                        fs::file_size(filePath + "-wal", ec) > 0 && !ec;
    if (present && !regular) {
        // SQLite would wait on a FIFO for ever or read a device without end.
        reason = "it is not a regular file";
        code = SQLITE_CANTOPEN;
    } else if (size > 0 && size < minStoreBytes) {
        // SQLite would take it for an empty store and write over it.
        reason = "it is " + std::to_string(size) + (size == 1 ? " byte" : " bytes") +
                 " long, shorter than any store";
        code = SQLITE_NOTADB;
    } else if (present && !(reason = WhyJournalUnwritable(filePath)).empty()) {
        // SQLite would open it, and fail at every write.
        openedReadOnly = true;
        code = SQLITE_READONLY;
    } else if (TryOpen(filePath, reason, code)) {
        if (present && size == 0 && !logged)
            Log::Error("settings store " + filePath + " is empty; started a fresh store");
        if (sqlite3_db_readonly(db->handle, "main") != 1)
            return;
        db->Close();
        openedReadOnly = true;
        reason = "it opens read-only";
        code = SQLITE_READONLY;
    }

    if (present && !IsLockError(code)) {
        std::string readOnly = regular ? WhyReadOnly(folder, filePath) : "";
        if (readOnly.empty() && openedReadOnly)
            readOnly = reason;
        if (!readOnly.empty()) {
            ShowReadOnly(readOnly);
        } else {
            Replace(OneLine(reason));
        }
        return;
    }
    Log::Error("settings store " + filePath + " cannot be used (" + OneLine(reason) +
               "); settings last only until the game closes");
    filePath = memoryPath;
    OpenInMemory();
}

void SqliteSettingsStore::SetAsideForeignLog() {
    const std::string log = filePath + "-wal";
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(log, ec)))
        return;
    const std::optional<WriteAheadLog::Contents> contents = WriteAheadLog::Read(log);
    const uint32_t ours = WriteAheadLog::StampOfFile(filePath);
    // A file made before stores carried a number cannot tell: its log is taken as its own.
    if (!contents || !contents->stamp || ours == 0 || *contents->stamp == ours)
        return;
    const std::string movedTo = DataFiles::SetAside(log, "foreign");
    if (!movedTo.empty())
        fs::remove(filePath + "-shm", ec);
    Log::Error("settings store " + filePath + ": the write-ahead log beside it belongs to another " +
               "store (" + std::to_string(contents->commits) + " commits); " +
               (movedTo.empty() ? "it could not be moved aside"
                                : "moved it to " + movedTo + " and kept the settings of the file"));
}

void SqliteSettingsStore::Replace(const std::string& reason) {
    // Read before the move: the write-ahead log that holds the latest commits moves with it.
    const std::vector<SettingsRecovery::Row> rows = SettingsRecovery::ReadableRows(filePath);
    const std::string kept = SettingsCount(rows.size()) + " that still read";
    const std::string movedTo = MoveAside(filePath);
    std::string openReason;
    int code = SQLITE_OK;
    if (movedTo.empty() || !TryOpen(filePath, openReason, code)) {
        const std::string why =
            movedTo.empty() ? "it could not be moved aside"
                            : "moved it to " + movedTo + " but no fresh store could be made (" +
                                  OneLine(openReason) + ")";
        Log::Error("settings store " + filePath + " could not be used (" + reason + "); " + why +
                   "; showing the " + kept + ", but changes will not be kept");
        OpenInMemory();
        db->Restore(rows);
        return;
    }
    db->Restore(rows);
    Log::Error("settings store " + filePath + " could not be used (" + reason + "); moved it to " +
               movedTo + " and started a fresh store with the " + kept);
}

void SqliteSettingsStore::ShowReadOnly(const std::string& reason) {
    const std::vector<SettingsRecovery::Row> rows = SettingsRecovery::ReadableRows(filePath);
    OpenInMemory();
    db->Restore(rows);
    // Said once, here: every later write would otherwise repeat it.
    Log::Error("settings store " + filePath + " is read-only (" + reason + "); showing the " +
               SettingsCount(rows.size()) +
               " it holds, but changes made while playing will not be kept");
}

void SqliteSettingsStore::OpenInMemory() {
    keepsChanges = false;
    std::string reason;
    int code = SQLITE_OK;
    if (!TryOpen(memoryPath, reason, code))
        Log::Error("settings store unavailable: " + reason);
}

bool SqliteSettingsStore::TryOpen(const std::string& path, std::string& reason, int& code) {
    if (db->Open(path))
        return true;
    db->Close();
    reason = db->failure;
    code = db->failureCode;
    return false;
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& folder) {
    return std::make_unique<SqliteSettingsStore>(folder);
}

std::optional<SettingValue> SqliteSettingsStore::Read(const std::string& key) const {
    return db->Read(key);
}

void SqliteSettingsStore::Write(const std::string& key, const SettingValue& value) {
    db->Write(key, value);
}

std::optional<std::string> SqliteSettingsStore::WhyUnread(const std::string& key) const {
    return db->WhyUnread(key);
}

void SqliteSettingsStore::BeginBatch() {
    db->Begin();
}

void SqliteSettingsStore::CommitBatch() {
    db->Commit();
}

void SqliteSettingsStore::Remove(const std::string& key) {
    if (db->remove == nullptr)
        return;
    db->Forget(key);
    db->BindKey(db->remove, key);
    db->RunWrite(db->remove, key);
}

}  // namespace engine
