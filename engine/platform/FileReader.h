#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// The outcome of reading a whole file: its bytes, or why there are none.
struct FileText {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };

    Status status = Status::Failed;
    /// The file's bytes; empty unless `status` is Read.
    std::string text;
    /// Why the file was not read, worded to follow its path in an error line ("is not a regular
    /// file"); empty when it was read.
    std::string problem;

    bool Ok() const { return status == Status::Read; }
};

/// Reads files that anyone may have put in the data folder or named on the command line. Only a
/// regular file is read (a FIFO, a device or a folder is refused without blocking), and never more
/// than a limit, so an endless or huge file cannot stall the start or run memory out.
class FileReader {
public:
    /// Bytes; far above any record, script or language file the game writes or ships.
    static constexpr size_t defaultLimit = size_t{1} << 20;

    /// The whole file at `path`, followed through links, when it is a regular file of at most
    /// `limit` bytes.
    static FileText Read(const std::string& path, size_t limit = defaultLimit);
};

}  // namespace engine
