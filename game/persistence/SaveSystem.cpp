/*
 * Keeps one save text in a file below the data folder and leaves the actual file work to
 * DataFiles. Load turns each kind of failure into an empty string, so a caller cannot tell a
 * missing file from an unreadable one; only the log does.
 */
#include "game/persistence/SaveSystem.h"

#include "engine/platform/DataFiles.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace tiltstreak {

const std::string& SaveSystem::Folder() {
    // A folder assigned beforehand is kept. It must end in a slash, because FilePath appends the
    // file name directly.
    if (SAVE_FOLDER.empty())
        SAVE_FOLDER = engine::DataFolder::Resolve() + "/Saves/";
    return SAVE_FOLDER;
}

std::string SaveSystem::FilePath() {
    return Folder() + "data" + saveExtension;
}

bool SaveSystem::Init() {
    std::string problem;
    if (engine::DataFiles::MakeFolder(Folder(), problem))
        return true;
    engine::Log::Error("ERROR: save folder " + Folder() + " " + problem);
    return false;
}

bool SaveSystem::Save(const std::string& saveString) {
    // Ensuring the folder here means a save does not depend on an earlier Init having succeeded.
    if (!Init())
        return false;
    std::string error;
    if (engine::DataFiles::Write(FilePath(), saveString, error))
        return true;
    engine::Log::Error("ERROR: save file not written: " + error);
    return false;
}

std::string SaveSystem::Load() {
    const std::string path = FilePath();
    engine::FileText file = engine::DataFiles::Read(path);
    switch (file.status) {
        case engine::FileText::Status::Read:
            return std::move(file.text);
        case engine::FileText::Status::Missing:
            // Having no file is normal before the first save, so nothing is logged.
            return {};
        case engine::FileText::Status::NotRegular:
        case engine::FileText::Status::TooLarge: {
            // It will never load, and a save would fail on it or replace it unseen.
            const std::string movedTo = SetAside();
            engine::Log::Error(
                "ERROR: save file " + path + " " + file.problem + "; " +
                (movedTo.empty() ? "it could not be moved aside" : "moved it to " + movedTo));
            return {};
        }
        // Unlike the two cases above, a failed read leaves the file where it is and is only
        // reported.
        case engine::FileText::Status::Failed:
            break;
    }
    engine::Log::Error("ERROR: save file " + path + " " + file.problem);
    return {};
}

std::string SaveSystem::SetAside() {
    return engine::DataFiles::SetAside(FilePath(), "unreadable");
}

}  // namespace tiltstreak
