#pragma once

#include <string>

namespace tiltstreak {

/// File operations of the save file: one record in `SAVE_FOLDER` + "data.txt".
class SaveSystem {
public:
    SaveSystem() = delete;

    /// The data folder followed by "/Saves/"; filled from the data folder on first use when empty.
    static inline std::string SAVE_FOLDER;
    static constexpr const char* saveExtension = ".txt";

    /// Creates `SAVE_FOLDER` with any missing parents; false (and an error line) when it cannot.
    static bool Init();
    /// Replaces the save file's whole content with `saveString`. The record is written next to
    /// the file and renamed over it, so a crash while writing keeps the previous record. False
    /// (and an error line) when the folder or the file cannot be written.
    static bool Save(const std::string& saveString);
    /// The save file's whole content; empty when there is none. A save file that can never be
    /// read (not a regular file, or far larger than any record) is reported and set aside.
    static std::string Load();
    /// Moves the save file out of the way, to the first free data.txt.unreadable-<n>, so the next
    /// start finds none; returns that name, or empty when it cannot be moved.
    static std::string SetAside();

    /// The save file's path.
    static std::string FilePath();

private:
    static const std::string& Folder();
};

}  // namespace tiltstreak
