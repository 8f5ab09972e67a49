/*
 * Recovers settings by decoding SQLite pages by hand, without the library. Rows drives the work:
 * it walks the tree from page 2, or sweeps the pages one by one if that yields no record, and
 * ReadPage gathers cell payloads and child page numbers as it goes. Payload joins the part of a
 * record kept in its cell with the overflow pages that hold the rest. Decoding comes only after
 * the walk, when TakeRow splits each record into columns and checks them. A record that fails is
 * dropped and the others are still tried.
 */
#include "engine/platform/desktop/TablePages.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <string_view>

#include "engine/platform/desktop/StoreFileFormat.h"

namespace engine {

namespace {

// The records sit in an index b-tree, SQLite's layout for a table without rowids, so interior
// pages carry whole records too and not just leaves.
constexpr unsigned char interiorIndexPage = 0x02;
constexpr unsigned char leafIndexPage = 0x0a;
// No record of a setting comes near it (values are bounded far below).
constexpr uint64_t maxPayload = uint64_t{1} << 20;

// SQLite's variable-length integer at `at`; false when it runs past the end.
bool Varint(std::string_view bytes, size_t& at, uint64_t& value) {
    // Each byte gives seven bits, high ones first, and a set top bit means more follow: 0x81 0x00
    // gives 1 * 128 + 0 = 128. A ninth byte gives all eight of its bits, which makes 64 in total.
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size())
            return false;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (i == 8) {
            value = (value << 8) | byte;
            return true;
        }
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return true;
    }
    return true;
}

// One column of a record.
struct Column {
    uint64_t type = 0;
    std::string_view bytes;
};

// Body size for a column's serial type. From 12 up, even types are blobs and odd ones text, so 16
// and 17 both mean two bytes. Types 10 and 11 are reserved, and SIZE_MAX makes the caller refuse
// the record.
size_t ColumnSize(uint64_t type) {
    static constexpr size_t intSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 10)
        return intSizes[type];
    if (type < 12)
        return SIZE_MAX;
    return static_cast<size_t>((type - 12) / 2);
}

bool Columns(std::string_view record, std::vector<Column>& columns) {
    size_t at = 0;
    uint64_t headerSize = 0;
    if (!Varint(record, at, headerSize) || headerSize > record.size())
        return false;
    size_t body = static_cast<size_t>(headerSize);
    while (at < headerSize) {
        Column column;
        if (!Varint(record, at, column.type))
            return false;
        const size_t size = ColumnSize(column.type);
        // `body` never passes the record's end, so this subtraction cannot wrap.
        if (size == SIZE_MAX || size > record.size() - body)
            return false;
        column.bytes = record.substr(body, size);
        body += size;
        columns.push_back(column);
    }
    // A last type that runs on into the body leaves `at` past the header, and the record is
    // refused.
    return at == headerSize;
}

std::optional<int64_t> Integer(const Column& column) {
    // Types 8 and 9 are the constants 0 and 1 and have no bytes, so they must be answered before
    // bytes[0] is read.
    if (column.type == 8)
        return 0;
    if (column.type == 9)
        return 1;
    if (column.type < 1 || column.type > 6)
        return std::nullopt;
    // Only the first byte carries the sign: 0xff 0x38 gives -1 * 256 + 56 = -200.
    int64_t value = static_cast<signed char>(column.bytes[0]);
    for (size_t i = 1; i < column.bytes.size(); ++i)
        value = value * 256 + static_cast<unsigned char>(column.bytes[i]);
    return value;
}

bool IsText(const Column& column) {
    // Type 13 is empty text and counts; odd types below it are numbers or reserved.
    return column.type >= 13 && column.type % 2 == 1;
}

// The row a record holds, when it has the store's shape and its kind and value agree.
bool TakeRow(std::string_view record, SettingsRecovery::Row& row) {
    std::vector<Column> columns;
    if (!Columns(record, columns) || columns.size() != 3 || !IsText(columns[0]))
        return false;
    const std::optional<int64_t> kind = Integer(columns[1]);
    if (!kind)
        return false;
    // The key is set before the value is checked, so a caller must discard `row` when this returns
    // false.
    row.key.assign(columns[0].bytes);
    const Column& value = columns[2];
    switch (*kind) {
        case static_cast<int>(SettingKind::Int): {
            const std::optional<int64_t> number = Integer(value);
            if (!number || *number < INT32_MIN || *number > INT32_MAX)
                return false;
            row.value.kind = SettingKind::Int;
            row.value.intValue = static_cast<int>(*number);
            return true;
        }
        case static_cast<int>(SettingKind::Float): {
            if (value.type != 7)
                return false;
            uint64_t bits = 0;
            // Building the number from big-endian bytes first makes the copy into a double
            // independent of the machine's byte order.
            for (const char byte : value.bytes)
                bits = (bits << 8) | static_cast<unsigned char>(byte);
            double number = 0;
            std::memcpy(&number, &bits, sizeof number);
            row.value.kind = SettingKind::Float;
            row.value.floatValue = static_cast<float>(number);
            return true;
        }
        case static_cast<int>(SettingKind::String):
            if (!IsText(value))
                return false;
            row.value.kind = SettingKind::String;
            row.value.text.assign(value.bytes);
            return true;
        default:
            return false;
    }
}

}  // namespace

TablePages::TablePages(const std::string& file, uint32_t pageSize, uint32_t reservedBytes,
                       const std::map<uint32_t, std::string>& newer)
    : file(file), pageSize(pageSize), usable(pageSize - reservedBytes), newer(newer) {}

std::string_view TablePages::Page(uint32_t number) const {
    // The log is asked first, so a page beyond the file's end can still be found there.
    if (const auto image = newer.find(number); image != newer.end())
        return image->second;
    const size_t start = static_cast<size_t>(number - 1) * pageSize;
    if (number == 0 || start + pageSize > file.size())
        return {};
    return std::string_view(file).substr(start, pageSize);
}

bool TablePages::Payload(std::string_view page, size_t at, std::string& payload) const {
    uint64_t size = 0;
    if (!Varint(page, at, size) || size > maxPayload)
        return false;
    // How much of a payload an index page keeps itself, as SQLite decides it.
    const uint64_t maxLocal = (usable - 12) * 64 / 255 - 23;
    // With 4096 usable bytes the limits are 1002 and 489. A payload of 5000 gives k = 489 + 4511 %
    // 4092 = 908, which stays in the cell and leaves exactly one full overflow page. One of 2000
    // gives k = 2000, over the limit, so 489 stay.
    const uint64_t minLocal = (usable - 12) * 32 / 255 - 23;
    uint64_t local = size;
    if (size > maxLocal) {
        const uint64_t k = minLocal + (size - minLocal) % (usable - 4);
        local = k <= maxLocal ? k : minLocal;
    }
    if (at + local > usable || (local < size && at + local + 4 > usable))
        return false;
    payload.assign(page.substr(at, local));
    if (local == size)
        return true;
    uint32_t next = StoreFileFormat::BigEndian(page, at + local, 4);
    std::set<uint32_t> seen;
    while (payload.size() < size) {
        const std::string_view overflow = Page(next);
        // A page met twice means the chain loops, and its content would otherwise be repeated
        // until the size was reached.
        if (overflow.empty() || !seen.insert(next).second)
            return false;
        const size_t take = std::min<size_t>(usable - 4, size - payload.size());
        payload.append(overflow.substr(4, take));
        // An overflow page starts with the number of the next one. The last page's link is read
        // but not followed, since the payload is complete by then.
        next = StoreFileFormat::BigEndian(overflow, 0, 4);
    }
    return true;
}

void TablePages::ReadPage(uint32_t number, std::vector<std::string>& records,
                          std::vector<uint32_t>& children) const {
    const std::string_view page = Page(number);
    // The first page's own header comes first.
    const size_t header = number == 1 ? 100 : 0;
    if (page.size() < header + 12)
        return;
    const auto type = static_cast<unsigned char>(page[header]);
    if (type != interiorIndexPage && type != leafIndexPage)
        return;
    const bool interior = type == interiorIndexPage;
    const uint32_t cells = StoreFileFormat::BigEndian(page, header + 3, 2);
    const size_t pointers = header + (interior ? 12 : 8);
    // A cell count whose pointer array cannot fit discards the whole page, while a bad pointer
    // below costs only its own cell.
    if (pointers + 2 * size_t{cells} > usable)
        return;
    // The rightmost child is in the page header, as it has no cell of its own.
    if (interior)
        children.push_back(StoreFileFormat::BigEndian(page, header + 8, 4));
    for (uint32_t i = 0; i < cells; ++i) {
        size_t at = StoreFileFormat::BigEndian(page, pointers + 2 * i, 2);
        if (at < pointers || at + 4 > usable)
            continue;
        if (interior) {
            // The child is noted before the payload is tried, so an unreadable record does not cut
            // off the subtree below it.
            children.push_back(StoreFileFormat::BigEndian(page, at, 4));
            at += 4;
        }
        std::string payload;
        if (Payload(page, at, payload))
            records.push_back(std::move(payload));
    }
}

std::vector<SettingsRecovery::Row> TablePages::Rows() const {
    uint32_t pages = static_cast<uint32_t>(file.size() / pageSize);
    // The map is ordered, so its last key is the highest page in the log, which may lie past the
    // file's end.
    if (!newer.empty())
        pages = std::max(pages, newer.rbegin()->first);
    std::vector<std::string> records;
    std::vector<uint32_t> children;
    // The table's tree from its root; every page in turn when the root is gone.
    std::set<uint32_t> visited;
    std::deque<uint32_t> queue{2};
    while (!queue.empty()) {
        const uint32_t number = queue.front();
        queue.pop_front();
        // Child numbers may be damaged: the range check drops impossible ones, and `visited` ends
        // cycles.
        if (number < 2 || number > pages || !visited.insert(number).second)
            continue;
        children.clear();
        ReadPage(number, records, children);
        queue.insert(queue.end(), children.begin(), children.end());
    }
    if (records.empty()) {
        // Children are ignored here because each page gets its own turn.
        for (uint32_t number = 2; number <= pages; ++number) {
            children.clear();
            ReadPage(number, records, children);
        }
    }
    std::vector<SettingsRecovery::Row> rows;
    std::set<std::string> keys;
    for (const std::string& record : records) {
        SettingsRecovery::Row row;
        // The key is claimed only after the record decodes, so a broken copy does not shut out a
        // good one that comes later.
        if (TakeRow(record, row) && keys.insert(row.key).second)
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace engine
