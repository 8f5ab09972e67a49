#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "engine/platform/LogCapture.h"
#include "engine/platform/Settings.h"
#include "support/TempFolder.h"

namespace {

// Writes key<i> = i and last = i for ever, reporting each i once both calls have returned.
[[noreturn]] void WriteStream(const std::string& folder, int report) {
    engine::Settings store(folder);
    for (int32_t i = 0;; ++i) {
        store.SetInt("key" + std::to_string(i), i);
        store.SetString("last", std::to_string(i));
        if (write(report, &i, sizeof i) != sizeof i)
            _exit(1);
    }
}

// Reads reports until `deadline`; returns the last one seen (-1 for none).
int32_t ReadReports(int fd, int32_t last, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return last;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        int32_t value;
        ssize_t got = read(fd, &value, sizeof value);
        if (got <= 0)
            return last;
        // Reports are 4 bytes and pipe writes of that size never tear.
        last = value;
    }
}

}  // namespace

TEST(SettingsDurability, EveryReturnedWriteSurvivesSigkill) {
    testsupport::TempFolder dir;
    std::mt19937 rng(std::random_device{}());
    const int runMs = std::uniform_int_distribution<int>(30, 400)(rng);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteStream(dir.String(), fds[1]);
    }
    close(fds[1]);

    // Start the random clock at the first report, so the kill lands in the middle of the stream.
    int32_t last = -1;
    ASSERT_EQ(read(fds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
    const auto start = std::chrono::steady_clock::now();
    last = ReadReports(fds[0], last, start + std::chrono::milliseconds(runMs));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Reports already in the pipe were written after their calls returned: they count too.
    last = ReadReports(fds[0], last, std::chrono::steady_clock::now() + std::chrono::seconds(5));
    close(fds[0]);

    engine::LogCapture log;
    engine::Settings store(dir.String());
    EXPECT_EQ(log.ErrorCount(), 0u) << "a killed writer must not leave a corrupt store";
    int missing = 0;
    for (int32_t i = 0; i <= last; ++i) {
        missing += store.GetInt("key" + std::to_string(i), -1) == i ? 0 : 1;
    }
    EXPECT_EQ(missing, 0) << "of " << last + 1 << " reported writes, killed after " << runMs
                          << " ms";
    // The write in flight at the kill may or may not have landed; nothing before it may be lost.
    const int stored = std::stoi(store.GetString("last", "-1"));
    EXPECT_GE(stored, last);
    EXPECT_LE(stored, last + 1);
    std::printf("killed after %d ms with %d writes reported\n", runMs, last + 1);
}

TEST(SettingsDurability, AProcessKilledInsideABatchKeepsNoneOfItsWrites) {
    testsupport::TempFolder dir;
    {
        engine::Settings store(dir.String());
        store.SetInt("gCoin", 200);
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        engine::Settings store(dir.String());
        engine::Settings::Batch purchase(store);
        store.SetInt("gCoin", 180);
        // Reads inside the batch see its writes.
        const int32_t seen = store.GetInt("gCoin");
        store.SetInt("Mint", 1);
        store.SetString("PlayerColor", "Mint");
        if (write(fds[1], &seen, sizeof seen) != sizeof seen)
            _exit(1);
        pause();
        _exit(0);
    }
    close(fds[1]);
    int32_t seen = 0;
    ASSERT_EQ(read(fds[0], &seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
    close(fds[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_EQ(seen, 180);

    engine::LogCapture log;
    engine::Settings store(dir.String());
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(store.GetInt("gCoin"), 200);
    EXPECT_FALSE(store.HasKey("Mint"));
    EXPECT_FALSE(store.HasKey("PlayerColor"));

    // A batch that ends keeps all of it, nested batches included.
    {
        engine::Settings::Batch outer(store);
        store.SetInt("gCoin", 180);
        {
            engine::Settings::Batch inner(store);
            store.SetInt("Mint", 1);
        }
        store.SetString("PlayerColor", "Mint");
    }
    engine::Settings reopened(dir.String());
    EXPECT_EQ(reopened.GetInt("gCoin"), 180);
    EXPECT_EQ(reopened.GetInt("Mint"), 1);
    EXPECT_EQ(reopened.GetString("PlayerColor"), "Mint");
}
