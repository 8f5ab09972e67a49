/*
 * Supplies a component that turns the hooks it receives into text, so a test can check their order
 * across several objects against one expected list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace testing_support {

/// Writes "<label>.<Hook>" into a shared journal for every hook it receives.
class HookRecorder : public engine::Behaviour {
public:
    HookRecorder(std::vector<std::string>& journal, std::string label)
        : journal(journal), label(std::move(label)) {}

    void OnCreate() override { Note("Create"); }
    void OnActivate() override { Note("Activate"); }
    void OnFirstFrame() override { Note("FirstFrame"); }
    void OnFrame() override {
        if (recordFrames)
            Note("Frame");
    }
    void OnLateFrame() override {
        if (recordFrames)
            Note("LateFrame");
    }
    void OnDeactivate() override { Note("Deactivate"); }
    void OnDestroy() override { Note("Destroy"); }

    // Set to false to keep the two per-frame entries out of the journal; the other hooks are still
    // noted.
    bool recordFrames = true;

private:
    void Note(const char* hook) { journal.push_back(label + "." + hook); }
    // Belongs to the test and must outlive the last hook call.
    std::vector<std::string>& journal;
    std::string label;
};

}  // namespace testing_support
