#pragma once

#include <memory>
#include <string>

#include "devtools/Bots.h"

namespace tiltstreak {

/// A whole session of a player, for crash-safety checks: in the menu it buys the cheapest item it
/// can afford, equips items and saves its character record; then it plays a run with the hunter's
/// steering, waits for the payout and goes back to the menu, over and over. Before every frame in
/// which anything stored changed since the last, it prints one line to stdout (flushed at once):
/// "state <frame> <what is stored>", so a test can tell which values a killed process had written.
class SessionBot : public Bot {
public:
    SessionBot();
    ~SessionBot() override;
    void Update(engine::World& world, engine::ScriptedInput& input) override;

    /// The balance, ownership of every shop item, the three selections and the save file's text,
    /// as one line of "key=value" words.
    static std::string StoredState();

private:
    void InMenu(engine::World& world);
    void InRun(engine::World& world, engine::ScriptedInput& input);

    std::unique_ptr<Bot> hunter;
    std::string printed;
    int frame = 0;
    int sceneFrames = 0;
    int lastScene = -1;
    int runs = 0;
    int deadFrames = 0;
    bool leaving = false;
};

}  // namespace tiltstreak
