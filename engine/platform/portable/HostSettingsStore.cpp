/*
 * Keeps settings in the host's key/value storage behind a cache that answers repeated reads. A
 * lone write goes straight to its entry, while a batch is first stored whole as a change record,
 * then copied entry by entry, and the record is deleted last. As long as `unsettled` is not empty,
 * later writes are merged into that record. The constructor finishes a record left by an earlier
 * run before anything is read.
 */
#include "engine/platform/portable/HostSettingsStore.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/core/NumberText.h"
#include "engine/platform/Log.h"
#include "engine/platform/portable/HostStorage.h"

namespace engine {

namespace {

const std::string prefix = "settings:";
// Outside the "settings:" keys, so that no setting can be named so.
const std::string changeKey = "settings-change";

// "<length>:<text>" at `at`; false when the text there is not so.
bool TakeField(std::string_view text, size_t& at, std::string_view& field) {
    const size_t colon = text.find(':', at);
    if (colon == std::string_view::npos)
        return false;
    size_t length = 0;
    const auto [stop, error] = std::from_chars(text.data() + at, text.data() + colon, length);
    // The digits must fill the whole span up to the colon, so "5x:" fails. The length is compared
    // with what remains after the colon, which cannot overflow as adding a huge length to the
    // position could.
    if (error != std::errc() || stop != text.data() + colon || colon == at ||
        length > text.size() - colon - 1) {
        return false;
    }
    field = text.substr(colon + 1, length);
    // In "3:abc4:i:42" the first call yields "abc" and leaves `at` at 5, where the next length
    // starts; the second yields "i:42" and ends at 11, the size of the text.
    at = colon + 1 + length;
    return true;
}

void PutField(std::string& text, const std::string& field) {
    text += std::to_string(field.size());
    text += ':';
    text += field;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string&) {
    // One game per page: the host's storage is the store, whatever the data folder is called.
    return std::make_unique<HostSettingsStore>();
}

HostSettingsStore::HostSettingsStore() {
    const std::optional<std::string> stored = HostStorage::Get(changeKey);
    if (!stored)
        return;
    std::optional<Change> change = DecodeChange(*stored);
    if (!change) {
        Log::Error("settings store: the change record holds no change this game wrote; ignored");
        return;
    }
    // The page closed before every entry of the change was in: it is carried out now.
    for (const auto& [key, value] : *change)
        cache[key] = value;
    // Settle works from `unsettled`, so the change moves there first, once the loop has copied it
    // into the cache.
    unsettled = std::move(*change);
    Settle();
}

std::string HostSettingsStore::EncodeChange(const Change& change) {
    std::string text;
    // Key and value alternate, each behind its length, so either may itself contain colons or
    // digits.
    for (const auto& [key, value] : change) {
        PutField(text, key);
        PutField(text, Encode(value));
    }
    return text;
}

std::optional<HostSettingsStore::Change> HostSettingsStore::DecodeChange(const std::string& text) {
    Change change;
    size_t at = 0;
    while (at < text.size()) {
        std::string_view key;
        std::string_view encoded;
        if (!TakeField(text, at, key) || !TakeField(text, at, encoded))
            return std::nullopt;
        // One bad value rejects the whole record, so that a damaged change is not carried out in
        // part.
        std::optional<SettingValue> value = Decode(std::string(encoded));
        if (!value)
            return std::nullopt;
        change.insert_or_assign(std::string(key), std::move(*value));
    }
    if (change.empty())
        return std::nullopt;
    return change;
}

std::string HostSettingsStore::Encode(const SettingValue& value) {
    switch (value.kind) {
        case SettingKind::Int:
            return "i:" + std::to_string(value.intValue);
        case SettingKind::Float: {
            // Nine digits bring every float back exactly.
            char text[32];
            std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(value.floatValue));
            return text;
        }
        case SettingKind::String:
            // The text needs no escaping, since Decode looks for a colon only at the second
            // character.
            return "s:" + value.text;
    }
    return {};
}

std::optional<SettingValue> HostSettingsStore::Decode(const std::string& text) {
    if (text.size() < 2 || text[1] != ':')
        return std::nullopt;
    // May be empty: "s:" is a valid empty string, while "i:" fails below for want of digits.
    const std::string_view payload = std::string_view(text).substr(2);
    SettingValue value;
    switch (text[0]) {
        case 'i': {
            value.kind = SettingKind::Int;
            const char* end = payload.data() + payload.size();
            const auto [stop, error] = std::from_chars(payload.data(), end, value.intValue);
            // Refuses trailing characters, as in "i:42x", and numbers outside the range of int.
            if (error != std::errc() || stop != end)
                return std::nullopt;
            return value;
        }
        case 'f':
            value.kind = SettingKind::Float;
            if (!NumberText::ParseFloat(payload, value.floatValue))
                return std::nullopt;
            return value;
        case 's':
            value.kind = SettingKind::String;
            value.text = std::string(payload);
            return value;
        default:
            return std::nullopt;
    }
}

std::optional<SettingValue> HostSettingsStore::Read(const std::string& key) const {
    const auto cached = cache.find(key);
    if (cached != cache.end())
        return cached->second;
    std::optional<SettingValue> value;
    size_t tooLarge = 0;
    const std::optional<std::string> stored =
        HostStorage::Get(prefix + key, maxValueBytes, tooLarge);
    // Each said once: the entry is then remembered as absent.
    if (tooLarge > 0) {
        unread.HoldTooLarge(key, tooLarge);
    } else if (stored && stored->size() >= 2 && stored->at(1) == ':' &&
               std::string_view("ifs").find(stored->front()) == std::string_view::npos) {
        unread.HoldUnknownKind(key, "'" + stored->substr(0, 1) + "'");
    } else if (stored) {
        // Reached by known letters and by text without the letter and colon. A failure such as
        // "i:abc" is not held in `unread`, so a later write may replace it.
        value = Decode(*stored);
        if (!value)
            Log::Error("settings store: '" + key + "' holds no value this game wrote; ignored");
    }
    // Absent and unreadable entries are cached too, which spares the host a second query and the
    // log a second line.
    cache.emplace(key, value);
    return value;
}

std::optional<std::string> HostSettingsStore::WhyUnread(const std::string& key) const {
    // Called for its side effect: a first read is what fills `unread`.
    Read(key);
    return unread.Why(key);
}

void HostSettingsStore::Write(const std::string& key, const SettingValue& value) {
    // Comes before the checks below, so that reads in this run see the new value even when it is
    // held back, batched or refused.
    cache[key] = value;
    if (unread.KeepsFromWrite(key))
        return;
    if (batching) {
        // A key written twice in one batch keeps its last value.
        batch.insert_or_assign(key, value);
        return;
    }
    Store({{key, value}});
}

void HostSettingsStore::BeginBatch() {
    batching = true;
}

void HostSettingsStore::CommitBatch() {
    batching = false;
    Change change = std::move(batch);
    // A moved-from map has no guaranteed content, so it is emptied explicitly for the next batch.
    batch.clear();
    if (!change.empty())
        Store(change);
}

void HostSettingsStore::Store(const Change& change) {
    // A single entry is one host write and needs no record, unless an older record is still
    // waiting.
    if (change.size() == 1 && unsettled.empty()) {
        const auto& [key, value] = *change.begin();
        if (!HostStorage::Set(prefix + key, Encode(value)))
            Refused(key);
        return;
    }
    // An unsettled record holds what its entries may lack; it grows, or it would be carried out
    // over this change at the next start.
    Change whole = unsettled;
    // Newer values win over those still waiting in the record.
    for (const auto& [key, value] : change)
        whole.insert_or_assign(key, value);
    // The record goes in before any entry is touched. If it is refused, the stored entries and
    // `unsettled` stay as they were, and the change lives on in the cache alone.
    if (!HostStorage::Set(changeKey, EncodeChange(whole))) {
        Refused(change.begin()->first);
        return;
    }
    unsettled = std::move(whole);
    Settle();
}

void HostSettingsStore::Settle() {
    bool settled = true;
    // Set stands left of `&&`, so the remaining entries are still tried after one is refused.
    for (const auto& [key, value] : unsettled)
        settled = HostStorage::Set(prefix + key, Encode(value)) && settled;
    // Left in place when an entry was refused: the record still holds the change, for this run's
    // later changes and for the next start.
    if (settled) {
        // Deleted only after the entries are in; if the page closes just before this, the next
        // start merely writes the same values again.
        HostStorage::Delete(changeKey);
        unsettled.clear();
    }
}

void HostSettingsStore::Refused(const std::string& key) {
    if (!keepsChanges)
        return;
    // Not set back in this run, so the message below appears once however many writes are refused.
    keepsChanges = false;
    Log::Error("settings store: the host storage refused '" + key +
               "'; changes last only until the game closes");
}

void HostSettingsStore::Remove(const std::string& key) {
    // Remembered as absent instead of dropped from the cache, so the next Read does not ask the
    // host.
    cache[key] = std::nullopt;
    unread.Forget(key);
    batch.erase(key);
    // The record must lose the key as well, or the next start would bring the removed entry back.
    // An emptied record is deleted, because DecodeChange takes an empty text for no change and the
    // constructor would log an error.
    if (unsettled.erase(key) != 0) {
        if (unsettled.empty())
            HostStorage::Delete(changeKey);
        else
            HostStorage::Set(changeKey, EncodeChange(unsettled));
    }
    HostStorage::Delete(prefix + key);
}

}  // namespace engine
