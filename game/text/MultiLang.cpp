/*
 * Fills one static table from the stored language's file and answers lookups from it. OnCreate
 * calls LoadLanguage, which reads the name from the settings, loads the text through the engine's
 * resources and lets ParseInto split it into entries. The name is kept beside the table for code
 * that formats by language. The functions that list, add and delete languages work on the folder's
 * files directly and leave the table alone, and ChangeLanguage only stores a name for a later
 * load.
 */
#include "game/text/MultiLang.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Fonts.h"
#include "game/core/SettingsKeys.h"
#include "game/text/ShippedLanguages.h"
#include "game/text/TextTranslator.h"

namespace tiltstreak {

namespace {

constexpr const char* languageFolder = "Assets/Resources/Languages";

// Turns a backslash followed by n into a line break, since an entry has to fit on one line of its
// file. Any other backslash stays as it is, including one at the very end.
std::string Unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The language files are plain POSIX files in both builds; the portable build sees the bundle
// the host provides, which it may only read.
std::string LanguageFile(const std::string& value) {
    return std::string(languageFolder) + "/" + value + ".txt";
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The name in capitals between single quotes, as the log lines show it. Built by appending:
// GCC 12 warns falsely (-Wrestrict) on a literal + string chain.
std::string QuotedUpper(const std::string& value) {
    std::string quoted = "'";
    quoted += TextTranslator::ToUpper(value);
    quoted += '\'';
    return quoted;
}

// The one place that holds the loaded name. LoadLanguage assigns through this reference, and
// others read it through LoadedLanguage.
std::string& Loaded() {
    static std::string name;
    return name;
}

// The translation of `key`; null, with the error line, when the table lacks it.
const std::string* Lookup(const std::string& key) {
    if (MultiLang::Fields) {
        auto it = MultiLang::Fields->find(key);
        if (it != MultiLang::Fields->end())
            return &it->second;
    }
    engine::Log::Error("There is no key with name: [" + key + "] in your text files");
    return nullptr;
}

}  // namespace

// Checks the form only: a name that passes may still have no file. A NUL character is refused
// because a path handed on as a C string would end there.
bool MultiLang::IsSafeLanguageName(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool MultiLang::ParseInto(std::string_view text, Table& table) {
    size_t start = 0;
    // The bound includes text.size(), so a text ending in a line break gets one more, empty line,
    // which takes the `last` exit.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only the "\r" of a "\r\n" ends a line; a lone one belongs to the text.
        if (!last && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = end + 1;
        const size_t equals = line.find('=');
        // The order of the tests matters: an empty line has no '=', so front() is not called on
        // it.
        if (equals == std::string_view::npos || line.front() == '#') {
            if (last)
                break;
            continue;
        }
        // Only the first '=' divides the line, so "a=b=c" has the key "a" and the value "b=c".
        // Spaces around either part are kept.
        std::string key(line.substr(0, equals));
        if (table.count(key) != 0) {
            engine::Log::Error("Language file has the key [" + key +
                               "] twice; loading stopped at its second line");
            // Entries read before the repeated key stay in the table. LoadLanguage ignores the
            // result and works with that part.
            return false;
        }
        table.emplace(std::move(key), Unescape(line.substr(equals + 1)));
        if (last)
            break;
    }
    return true;
}

// The first copy survives scene changes; a later one gives up its object. The load stands after
// the branch, so a later copy also refills the shared table, which brings in a language chosen
// since.
void MultiLang::OnCreate() {
    if (!instance) {
        instance = this;
        Object().GetWorld().DontDestroyOnLoad(Object());
    } else {
        engine::Destroy(Object());
    }
    LoadLanguage();
}

void MultiLang::LoadLanguage() {
    if (!Fields)
        Fields.emplace();
    // ParseInto treats a key already in the table as a repeat, so without this a reload would stop
    // at its first entry.
    Fields->clear();
    engine::Settings& settings = engine::Settings::Current();
    const std::string name = settings.GetString(keys::language, defaultLang);
    // Recorded before the file is read, so number formats follow the chosen name even when its
    // file cannot be loaded.
    Loaded() = name;
    // Tests the tag rather than the name. Of answers with English for an unknown name, which then
    // gets the Japanese forms like every other language that is not Chinese.
    const bool simplifiedChinese = ShippedLanguages::Of(name).tag.substr(0, 2) == "zh";
    engine::Fonts::UseHanForms(simplifiedChinese ? engine::HanForms::SimplifiedChinese
                                                 : engine::HanForms::Japanese);
    if (settings.GetInt(keys::languageIndex, keys::languageIndexDefault) == -1)
        settings.SetInt(keys::languageIndex, 0);
    const std::string path = "Languages/" + name;
    std::optional<std::string> text;
    std::string problem;
    // A refused name leaves both `text` and `problem` empty and is reported below as not found.
    if (IsSafeLanguageName(name))
        text = engine::Resources::LoadText(path, &problem);
    if (!text) {
        engine::Log::Error(problem.empty() ? "Language file not found: " + path
                                           : "Language " + path + " not read: " + problem);
        // The table is now present but empty, so each lookup writes its error line and yields
        // empty text or the fallback.
        return;
    }
    ParseInto(*text, *Fields);
}

const std::string& MultiLang::LoadedLanguage() {
    return Loaded();
}

std::string MultiLang::GetTranslation(const std::string& key) {
    // The pointer leads into the table and is void after the next clear, so callers get a copy.
    const std::string* found = Lookup(key);
    return found != nullptr ? *found : std::string();
}

std::string MultiLang::GetTranslationOr(const std::string& key, std::string_view fallback) {
    const std::string* found = Lookup(key);
    return found != nullptr ? *found : std::string(fallback);
}

std::vector<std::string> MultiLang::GetAllLanguages() {
    DIR* folder = ::opendir(languageFolder);
    if (folder == nullptr) {
        engine::Log::Error(std::string("Language folder not found: ") + languageFolder);
        return {};
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string file = entry->d_name;
        // The length test comes first because size() - 4 would wrap around for a shorter name.
        if (file.size() >= 4 && file.compare(file.size() - 4, 4, ".txt") == 0)
            names.push_back(file.substr(0, file.size() - 4));
    }
    ::closedir(folder);
    // readdir promises no order, so sorting keeps the list stable.
    std::sort(names.begin(), names.end());
    return names;
}

void MultiLang::AddLanguage(const std::string& value) {
    if (!IsSafeLanguageName(value)) {
        engine::Log::Error("Not a language name: " + value);
        return;
    }
    const std::string path = LanguageFile(value);
    if (Exists(path)) {
        engine::Log::Error("Language already exists!");
        return;
    }
    // O_EXCL makes the call fail if the file has appeared since the check above, so an existing
    // file is never opened here. The new file is empty.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) {
        engine::Log::Error("Cannot create " + path + ": " + std::strerror(errno));
        return;
    }
    ::close(file);
    engine::Log::Info(QuotedUpper(value) + " Language has been successfully added.");
}

void MultiLang::DeleteLanguage(const std::string& value) {
    const std::string path = LanguageFile(value);
    // The name is tested first, so Exists never looks at a path built from a refused one.
    if (!IsSafeLanguageName(value) || !Exists(path)) {
        engine::Log::Error("No language found in this name!");
        return;
    }
    if (::unlink(path.c_str()) != 0) {
        engine::Log::Error(std::strerror(errno));
        return;
    }
    engine::Log::Info(QuotedUpper(value) + " Language has been successfully deleted.");
}

void MultiLang::ChangeLanguage(const std::string& value) {
    engine::Settings& settings = engine::Settings::Current();
    settings.SetString(keys::language, value);
    engine::Log::Info("Language changed to " +
                      TextTranslator::ToUpper(settings.GetString(keys::language)));
}

}  // namespace tiltstreak
