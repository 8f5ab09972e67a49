#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/desktop/SettingsRecovery.h"

namespace engine {

/// Reads the settings table's rows straight from the pages of a store file whose schema no longer
/// reads (a damaged first page): the store knows its own table, a b-tree of (key, kind, value)
/// records whose root is the file's second page. Pages the write-ahead log holds newer images of
/// are read from those. Only rows of the store's own shape are taken.
class TablePages {
public:
    /// `file`: the store file's bytes; `newer`: page images by page number that replace the
    /// file's. Both must outlive the reader.
    TablePages(const std::string& file, uint32_t pageSize, uint32_t reservedBytes,
               const std::map<uint32_t, std::string>& newer);

    /// Every row that reads, each key once (the first found).
    std::vector<SettingsRecovery::Row> Rows() const;

private:
    // The bytes of page `number` (1-based); empty when the file has no such page.
    std::string_view Page(uint32_t number) const;
    // The cells of an index page, or nothing when it is none; fills `children` on an interior one.
    void ReadPage(uint32_t number, std::vector<std::string>& records,
                  std::vector<uint32_t>& children) const;
    // A cell's whole payload, following its overflow pages; false when it does not read.
    bool Payload(std::string_view page, size_t at, std::string& payload) const;

    const std::string& file;
    uint32_t pageSize;
    uint32_t usable;
    const std::map<uint32_t, std::string>& newer;
};

}  // namespace engine
