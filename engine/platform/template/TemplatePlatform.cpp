// The template port's platform points (engine/platform/detail/Port.h): what a new platform
// writes to run the engine. This stub keeps the data folder and the settings in memory, has no
// fonts, opens no links and logs to stderr. Every desktop build links it with the engine's core
// into a program of its own (port_template_check), so a point it lacks fails the build; a new
// port copies engine/*/template/ to engine/*/<port>/ and fills each function in.

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/BuildStrings.h"
#include "engine/platform/detail/Port.h"

namespace engine {

namespace {

// The data folder's files, by path.
std::map<std::string, std::string>& Files() {
    static std::map<std::string, std::string> files;
    return files;
}

class MemorySettingsStore : public SettingsStore {
public:
    std::optional<SettingValue> Read(const std::string& key) const override {
        const auto found = entries.find(key);
        return found != entries.end() ? std::optional(found->second) : std::nullopt;
    }
    void Write(const std::string& key, const SettingValue& value) override { entries[key] = value; }
    void Remove(const std::string& key) override { entries.erase(key); }
    std::optional<std::string> WhyUnread(const std::string&) const override { return {}; }
    void BeginBatch() override {}
    void CommitBatch() override {}
    const std::string& Location() const override { return location; }
    bool KeepsChanges() const override { return false; }

private:
    std::map<std::string, SettingValue> entries;
    std::string location = "memory";
};

}  // namespace

bool DataFiles::MakeFolder(const std::string&, std::string&) {
    return true;
}

FileText DataFiles::Read(const std::string& path, size_t limit) {
    FileText file;
    const auto found = Files().find(path);
    if (found == Files().end()) {
        file.status = FileText::Status::Missing;
        file.problem = "does not exist";
    } else if (found->second.size() > limit) {
        file.status = FileText::Status::TooLarge;
        file.problem = "is larger than " + std::to_string(limit) + " bytes";
    } else {
        file.status = FileText::Status::Read;
        file.text = found->second;
    }
    return file;
}

bool DataFiles::Write(const std::string& path, const std::string& text, std::string&) {
    Files()[path] = text;
    return true;
}

std::string DataFiles::SetAside(const std::string& path, const std::string& tag) {
    const auto found = Files().find(path);
    if (found == Files().end())
        return {};
    for (int n = 1;; ++n) {
        const std::string target = path + "." + tag + "-" + std::to_string(n);
        if (Files().count(target) == 0) {
            Files()[target] = found->second;
            Files().erase(path);
            return target;
        }
    }
}

const char* FontFiles::Path(FontFace face) {
    return face == FontFace::Bold ? BuildStrings::fontBold : BuildStrings::font;
}

FontBytes FontFiles::Read(FontFace) {
    // A port reads the font file at Path(face) here; without one, labels draw no glyphs.
    return {};
}

std::string FontFiles::FallbackPath(FontFace, HanForms) {
    // Where the face for Chinese and Japanese characters lies; none here, so they draw as boxes.
    return "";
}

FontBytes FontFiles::ReadFallback(FontFace, HanForms, int& faceIndex) {
    faceIndex = 0;
    return {};
}

std::shared_ptr<Links::Attempt::State> LinkOpener::Start(const std::string& url) {
    LogOutput::Line(LogLevel::Error, "cannot open link " + url + ": this port opens none");
    return std::make_shared<Links::Attempt::State>(Links::Attempt::State::Outcome::Failed);
}

void LogOutput::Line(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                 static_cast<int>(message.size()), message.data());
}

std::string PlatformPaths::DefaultDataFolder() {
    return "/data";
}

std::vector<std::filesystem::path> PlatformPaths::ResourceRoots() {
    return {std::filesystem::path(".")};
}

std::string PlatformPaths::LogFile(const std::string&) {
    return {};
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string&) {
    return std::make_unique<MemorySettingsStore>();
}

long TimeZone::OffsetSeconds(std::time_t) {
    return 0;
}

}  // namespace engine
