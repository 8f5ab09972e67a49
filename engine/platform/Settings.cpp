/*
 * Puts type and range checks on top of a SettingsStore, which does the reading and writing.
 * Getters go through ReadAs, which turns an entry of another kind into an absent one so that the
 * caller's default applies, while setters hand over a whole tagged entry without looking at the
 * old one. One process-wide pointer owns the current store: Current fills it on demand and Close
 * empties it.
 */
#include "engine/platform/Settings.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/detail/SettingsStore.h"

namespace engine {

namespace {

std::unique_ptr<Settings>& CurrentStore() {
    static std::unique_ptr<Settings> store;
    return store;
}

}  // namespace

Settings::Settings(const std::string& folder) : store(SettingsStore::Open(folder)) {}

// Defined here because the header only forward-declares SettingsStore, and unique_ptr needs the
// complete type to delete it.
Settings::~Settings() = default;

Settings& Settings::Open(const std::string& folder) {
    auto& current = CurrentStore();
    // Close first so the same store is never open twice in this process.
    current.reset();
    // Should the constructor throw, the pointer stays empty and the next Current opens the data
    // folder's store.
    current = std::make_unique<Settings>(folder);
    return *current;
}

Settings& Settings::Current() {
    auto& current = CurrentStore();
    if (!current)
        current = std::make_unique<Settings>(DataFolder::Path());
    return *current;
}

void Settings::Close() {
    CurrentStore().reset();
}

namespace {

// The entry under `key` when it holds `kind`.
std::optional<SettingValue> ReadAs(const SettingsStore& store, const std::string& key,
                                   SettingKind kind, std::set<std::string>& mismatchReported) {
    std::optional<SettingValue> value = store.Read(key);
    // An absent key leaves here as well, so only a real mismatch is reported.
    if (!value || value->kind == kind)
        return value;
    // Once per key: readers run every frame, and the default is the whole answer.
    if (mismatchReported.insert(key).second) {
        Log::Error("settings store: '" + key + "' holds " + SettingKindName(value->kind) +
                   ", read as " + SettingKindName(kind) + "; using the default");
    }
    return std::nullopt;
}

}  // namespace

int Settings::GetInt(const std::string& key, int defaultValue) const {
    const std::optional<SettingValue> value =
        ReadAs(*store, key, SettingKind::Int, mismatchReported);
    return value ? value->intValue : defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) const {
    const std::optional<SettingValue> value =
        ReadAs(*store, key, SettingKind::Float, mismatchReported);
    if (!value)
        return defaultValue;
    // No setting is an infinity or no number at all, and one spreads through everything it feeds.
    if (!std::isfinite(value->floatValue)) {
        // The set is shared with ReadAs and the bounded overload, so a key already reported for
        // one reason stays silent for the others.
        if (mismatchReported.insert(key).second) {
            Log::Error("settings store: '" + key + "' holds a number that is not finite; using " +
                       "the default");
        }
        return defaultValue;
    }
    return value->floatValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue, float lowest,
                         float highest) const {
    // The default for an absent key passes the same check below, so it has to lie within the
    // bounds itself. With bounds 0.5 to 2, a stored 3 is reported and replaced by the default.
    const float value = GetFloat(key, defaultValue);
    if (value >= lowest && value <= highest)
        return value;
    if (mismatchReported.insert(key).second) {
        // A float printed with %g takes at most 12 characters, so both bounds fit easily.
        char range[64];
        std::snprintf(range, sizeof range, "%g to %g", static_cast<double>(lowest),
                      static_cast<double>(highest));
        Log::Error("settings store: '" + key + "' lies outside " + range + "; using the default");
    }
    return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    // Not const, unlike in the other getters, so that the text can be moved out.
    std::optional<SettingValue> value = ReadAs(*store, key, SettingKind::String, mismatchReported);
    return value ? std::move(value->text) : defaultValue;
}

void Settings::SetInt(const std::string& key, int value) {
    // Only the field that belongs to the kind is filled; getters check the kind before touching a
    // field.
    SettingValue entry;
    entry.kind = SettingKind::Int;
    entry.intValue = value;
    store->Write(key, entry);
}

void Settings::SetFloat(const std::string& key, float value) {
    SettingValue entry;
    entry.kind = SettingKind::Float;
    entry.floatValue = value;
    store->Write(key, entry);
}

void Settings::SetString(const std::string& key, const std::string& value) {
    SettingValue entry;
    entry.kind = SettingKind::String;
    entry.text = value;
    store->Write(key, entry);
}

// True for an entry of any kind, so a getter of another type may still return its default.
bool Settings::HasKey(const std::string& key) const {
    return KindOf(key).has_value();
}

std::optional<SettingKind> Settings::KindOf(const std::string& key) const {
    const std::optional<SettingValue> value = store->Read(key);
    return value ? std::optional<SettingKind>(value->kind) : std::nullopt;
}

std::optional<std::string> Settings::WhyUnread(const std::string& key) const {
    return store->WhyUnread(key);
}

void Settings::DeleteKey(const std::string& key) {
    store->Remove(key);
}

Settings::Batch::Batch(Settings& settings) : settings(settings) {
    // Only the step from 0 to 1 begins a batch. With two nested, the depth runs 1, 2, 1, 0, and
    // the commit comes at the final 0.
    if (settings.batchDepth++ == 0)
        settings.store->BeginBatch();
}

// Runs during exception unwinding too, so writes made before the exception are committed as well.
Settings::Batch::~Batch() {
    if (--settings.batchDepth == 0)
        settings.store->CommitBatch();
}

const std::string& Settings::FilePath() const {
    return store->Location();
}

bool Settings::KeepsChanges() const {
    return store->KeepsChanges();
}

// The text after the switch serves a value outside the enum, and leaving out a default case lets
// compilers warn about an unhandled kind.
const char* SettingKindName(SettingKind kind) {
    switch (kind) {
        case SettingKind::Int:
            return "int";
        case SettingKind::Float:
            return "float";
        case SettingKind::String:
            return "string";
    }
    return "unknown";
}

}  // namespace engine
