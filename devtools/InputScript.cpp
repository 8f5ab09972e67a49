/*
 * Turns a text script into a list of checked steps and plays them against a running world. Parsing
 * refuses malformed lines up front, so the playing code uses arguments without checking their form
 * again. Between frames it remembers its place in the list, the deadline of a wait under way and
 * the pointer or key still held down. A pending release goes out before any new step, and the
 * first failure while playing ends the script for good.
 */
#include "devtools/InputScript.h"

#include <cstdio>

#include <cmath>
#include <sstream>

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace tiltstreak {

namespace {

bool ParseFloat(const std::string& text, float& out) {
    // "nan" and "inf" read as numbers, but a wait for either would never end.
    return engine::NumberText::ParseFloat(text, out) && std::isfinite(out);
}

// Matches exact, case-sensitive names: "Return" is found, "return" is not.
std::optional<engine::Key> KeyNamed(const std::string& name) {
    using engine::Key;
    static const std::pair<const char*, Key> names[] = {
        {"Space", Key::Space},   {"C", Key::C},           {"W", Key::W},
        {"A", Key::A},           {"S", Key::S},           {"D", Key::D},
        {"Up", Key::Up},         {"Down", Key::Down},     {"Left", Key::Left},
        {"Right", Key::Right},   {"Escape", Key::Escape}, {"Back", Key::Back},
        {"Return", Key::Return}, {"F11", Key::F11},
    };
    for (const auto& [text, key] : names) {
        if (name == text)
            return key;
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Cuts at the first # wherever it stands, so no argument can contain one. Lines left blank
        // are skipped below but still counted, which keeps error line numbers true to the text.
        if (const size_t hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        Line line;
        if (!(words >> line.verb))
            continue;
        for (std::string word; words >> word;)
            line.args.push_back(word);
        // Drops the steps read so far: a script is accepted whole or not at all.
        const auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        const size_t n = line.args.size();
        const std::string& v = line.verb;
        if (v == "wait") {
            // The count is tested first, so args[0] is read only when it exists; the other steps
            // keep the same order.
            if (n != 1 || !ParseFloat(line.args[0], line.seconds) || line.seconds < 0.0f)
                return bad("wait takes seconds");
        } else if (v == "wait-for") {
            if (n != 2 || !ParseFloat(line.args[1], line.seconds) || line.seconds < 0.0f)
                return bad("wait-for takes an object name and seconds");
        } else if (v == "click" || v == "shot") {
            if (n != 1)
                return bad(v + " takes one word");
        } else if (v == "tap") {
            if (n != 2 || !ParseFloat(line.args[0], line.x) || !ParseFloat(line.args[1], line.y))
                return bad("tap takes two fractions of the game area");
        } else if (v == "resize") {
            if (n != 2 || !ParseFloat(line.args[0], line.x) || !ParseFloat(line.args[1], line.y) ||
                line.x < 1.0f || line.y < 1.0f)
                return bad("resize takes a width and a height in points");
        } else if (v == "key") {
            if (n != 1 || !KeyNamed(line.args[0]))
                return bad("key takes a key name");
        } else if (v == "focus-lost" || v == "minimise" || v == "quit") {
            if (n != 0)
                return bad(v + " takes nothing");
        } else {
            return bad("unknown step " + v);
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    const engine::FileText file = engine::FileReader::Read(path);
    if (!file.Ok()) {
        error = "script " + path + " " + file.problem;
        return std::nullopt;
    }
    auto script = Parse(file.text, error);
    if (!script)
        error = path + " " + error;
    return script;
}

bool InputScript::Press(engine::World& world, Target& target, const Line& line) {
    engine::Vector2 at{};
    if (line.verb == "click") {
        engine::SceneObject* object = world.Find(line.args[0]);
        const engine::RectTransform* rect =
            object != nullptr ? object->Get<engine::RectTransform>() : nullptr;
        if (rect == nullptr) {
            failure = "no UI object named " + line.args[0];
            return false;
        }
        at = rect->ScreenCenter();
    } else {
        // The script measures y down from the top, the target up from the bottom: y = 0.25 on a
        // screen 600 high gives 0.75 * 600 = 450.
        at = {line.x * engine::Screen::Width(), (1.0f - line.y) * engine::Screen::Height()};
    }
    target.Pointer(at, true);
    // Keeps the point, not the object, so the release lands where the press did even if the object
    // has moved since.
    pointerRelease = at;
    return true;
}

InputScript::Status InputScript::Step(engine::World& world, Target& target, double now) {
    if (!failure.empty())
        return Status::Failed;
    // A release takes a whole call, so two clicks in a row are down, up, down, up over four
    // frames.
    if (pointerRelease) {
        target.Pointer(*pointerRelease, false);
        pointerRelease.reset();
        return Status::Running;
    }
    if (keyRelease) {
        target.Key(*keyRelease, false);
        keyRelease.reset();
        return Status::Running;
    }
    while (next < lines.size()) {
        const Line& line = lines[next];
        if (line.verb == "wait" || line.verb == "wait-for") {
            // A negative value means no deadline is set yet. A wait of 2 first reached at 10.0
            // ends on the first call with now at 12.0 or later.
            if (waitUntil < 0.0)
                waitUntil = now + line.seconds;
            // Looked up before the deadline is tested, so an object present on the very last call
            // still counts as found.
            const bool found = line.verb == "wait-for" && world.Find(line.args[0]) != nullptr;
            if (!found && now < waitUntil)
                return Status::Running;
            // Without this reset the next wait would inherit the old deadline.
            waitUntil = -1.0;
            ++next;
            if (line.verb == "wait-for" && !found) {
                failure = "no object named " + line.args[0] + " after " + line.args[1] + " s";
                return Status::Failed;
            }
            continue;
        }
        // Advances before acting because several branches below return, and the step would
        // otherwise run again next frame.
        ++next;
        if (line.verb == "click" || line.verb == "tap") {
            if (!Press(world, target, line))
                return Status::Failed;
            // The press takes this frame; the next steps follow its release.
            return Status::Running;
        }
        if (line.verb == "key") {
            // Parse has refused unknown names, so the lookup holds a value here.
            keyRelease = *KeyNamed(line.args[0]);
            target.Key(*keyRelease, true);
            return Status::Running;
        }
        // Losing focus, minimising and resizing do not end the call; the next step follows in the
        // same frame.
        if (line.verb == "focus-lost") {
            target.App(engine::AppEvent::FocusLost);
        } else if (line.verb == "minimise") {
            target.App(engine::AppEvent::Minimised);
        } else if (line.verb == "resize") {
            if (!target.Resize(static_cast<int>(line.x), static_cast<int>(line.y))) {
                failure = "resize needs a window";
                return Status::Failed;
            }
        } else if (line.verb == "shot") {
            target.Shot(line.args[0]);
            engine::Log::Info("Script: screenshot " + line.args[0]);
            // One capture per frame.
            return Status::Running;
        } else if (line.verb == "quit") {
            return Status::Done;
        }
    }
    // After a final press this is reached only once the release has gone out. An empty script gets
    // here at once.
    return Status::Done;
}

// True means the caller may go on, not that a script exists: an empty path leaves script
// untouched.
bool InputScript::LoadOption(const std::string& path, std::optional<InputScript>& script) {
    if (path.empty())
        return true;
    std::string error;
    script = Load(path, error);
    if (!script)
        std::fprintf(stderr, "tiltstreak: %s\n", error.c_str());
    return script.has_value();
}

}  // namespace tiltstreak
