#include "game/persistence/SaveSystem.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/Log.h"

namespace tiltstreak {

namespace {

void ReportErrno(const std::string& what, const std::string& path) {
    engine::Log::Error("ERROR: " + what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

const std::string& SaveSystem::Folder() {
    if (SAVE_FOLDER.empty())
        SAVE_FOLDER = engine::DataFolder::Resolve() + "/Saves/";
    return SAVE_FOLDER;
}

std::string SaveSystem::FilePath() {
    return Folder() + "data" + SAVE_EXTENSION;
}

bool SaveSystem::Init() {
    std::error_code ec;
    if (std::filesystem::is_directory(Folder(), ec))
        return true;
    std::filesystem::create_directories(Folder(), ec);
    if (ec) {
        engine::Log::Error("ERROR: cannot create save folder " + Folder() + ": " + ec.message());
        return false;
    }
    return true;
}

bool SaveSystem::Save(const std::string& saveString) {
    if (!Init())
        return false;
    const std::string target = FilePath();
    const std::string temporary = target + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        ReportErrno("cannot write save file", temporary);
        return false;
    }
    bool written = std::fwrite(saveString.data(), 1, saveString.size(), file) == saveString.size();
    // The record must be on disk before it replaces the old one, or a power cut could leave an
    // empty file under the old name.
    written = written && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (!written)
        ReportErrno("cannot write save file", temporary);
    if (std::fclose(file) != 0 && written) {
        ReportErrno("cannot write save file", temporary);
        written = false;
    }
    if (written && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ReportErrno("cannot replace save file", target);
        written = false;
    }
    if (!written)
        std::remove(temporary.c_str());
    return written;
}

std::string SaveSystem::Load() {
    const std::string path = FilePath();
    engine::FileText file = engine::FileReader::Read(path);
    switch (file.status) {
        case engine::FileText::Status::Read:
            return std::move(file.text);
        case engine::FileText::Status::Missing:
            return {};
        case engine::FileText::Status::NotRegular:
        case engine::FileText::Status::TooLarge: {
            // It will never load, and a save would fail on it or replace it unseen.
            const std::string movedTo = SetAside();
            engine::Log::Error("ERROR: save file " + path + " " + file.problem + "; " +
                               (movedTo.empty() ? "it could not be moved aside"
                                                : "moved it to " + movedTo));
            return {};
        }
        case engine::FileText::Status::Failed:
            break;
    }
    engine::Log::Error("ERROR: save file " + path + " " + file.problem);
    return {};
}

std::string SaveSystem::SetAside() {
    namespace fs = std::filesystem;
    const fs::path path = FilePath();
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path target = path;
        target += ".unreadable-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        fs::rename(path, target, ec);
        return ec ? std::string() : target.string();
    }
}

}  // namespace tiltstreak
