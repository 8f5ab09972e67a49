#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "devtools/SessionBot.h"
#include "engine/platform/Settings.h"
#include "game/persistence/SaveSystem.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* sessionFrames = "9000";

// Starts the headless game with the session bot on `dataDir`, its output going to `out`.
pid_t StartSession(const std::string& dataDir, const std::string& out) {
    const pid_t child = fork();
    if (child == 0) {
        const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execl(TILTSTREAK_BINARY, TILTSTREAK_BINARY, "--headless", "--frames", sessionFrames,
              "--bot", "session", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// The "state <frame> ..." lines a session printed, by frame; a line cut by the kill is dropped.
std::map<int, std::string> States(const std::string& out) {
    std::ifstream in(out);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::map<int, std::string> states;
    std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("state ", 0) != 0)
            continue;
        const size_t blank = line.find(' ', 6);
        states[std::stoi(line.substr(6, blank - 6))] = line.substr(blank + 1);
    }
    return states;
}

// The words of a state line by key: gCoin, owned, the three selections and save.
std::map<std::string, std::string> Fields(const std::string& state) {
    std::map<std::string, std::string> fields;
    // The save record comes last and may hold blanks in its name.
    const size_t save = state.find(" save=");
    std::istringstream words(state.substr(0, save));
    for (std::string word; words >> word;)
        fields[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1);
    fields["save"] = save == std::string::npos ? "" : state.substr(save + 6);
    return fields;
}

}  // namespace

// The session buys, equips, saves and plays runs; the process is killed at random moments. On
// restart each stored value must be the last one written or the one before: never lost, never
// corrupt.
TEST(CrashSafety, AKilledSessionKeepsTheLastOrThePreviousValueOfEverythingItStored) {
    testsupport::TempFolder root;
    const std::string referenceDir = root.String() + "/reference";
    const auto started = std::chrono::steady_clock::now();
    const pid_t reference = StartSession(referenceDir, root.String() + "/reference.txt");
    int status = 0;
    ASSERT_EQ(waitpid(reference, &status, 0), reference);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const double sessionSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::map<int, std::string> expected = States(root.String() + "/reference.txt");
    ASSERT_GT(expected.size(), 20u) << "the session stores something now and then";

    std::mt19937 random(20261223);
    std::uniform_real_distribution<double> moment(0.02, sessionSeconds * 0.95);
    for (int attempt = 0; attempt < 6; ++attempt) {
        const std::string dir = root.String() + "/killed" + std::to_string(attempt);
        const std::string out = dir + ".txt";
        const double delay = moment(random);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " s");
        const pid_t child = StartSession(dir, out);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);

        // The killed run printed the same states as the reference up to its end.
        const std::map<int, std::string> seen = States(out);
        for (const auto& [frame, state] : seen)
            ASSERT_EQ(state, expected.at(frame)) << "frame " << frame;
        const auto last = seen.empty() ? expected.begin() : expected.find(seen.rbegin()->first);
        const auto next = std::next(last) == expected.end() ? last : std::next(last);

        // What the store and the save file hold now, read as the restarted game reads them.
        engine::Settings::Open(dir);
        tiltstreak::SaveSystem::SAVE_FOLDER = dir + "/Saves/";
        const auto now = Fields(tiltstreak::SessionBot::StoredState());
        engine::Settings::Close();
        tiltstreak::SaveSystem::SAVE_FOLDER.clear();
        const auto previous = Fields(last->second);
        const auto latest = Fields(next->second);
        for (const auto& [key, value] : now) {
            EXPECT_TRUE(value == previous.at(key) || value == latest.at(key))
                << key << " is '" << value << "', expected '" << previous.at(key) << "' or '"
                << latest.at(key) << "'";
        }
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    }
}
