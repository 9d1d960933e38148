// Once a sound has played, SIGTERM and SIGINT still end the program: SDL's
// audio start must leave the signals to their default action. Run against a
// real process, since a handler lives for the whole process.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t g_probe = 0;

// A probe that ignores the signal would keep the test waiting for ever:
// after a generous while it is killed outright, which the test then reports.
void killProbe(int) {
    if (g_probe > 0) ::kill(g_probe, SIGKILL);
}

class SoundSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(SoundSignalTest, EndsTheProgramAfterASoundHasPlayed) {
    const int signal = GetParam();
    const fs::path wave = fs::temp_directory_path() / ("merlonia_signal_" + std::to_string(::getpid()) + ".wav");

    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // As a program started from the desktop: both signals at their default,
    // none blocked (a test runner may have set SIGINT to be ignored).
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::string program = SOUND_SIGNAL_PROBE;
    std::string wavePath = wave.string();
    char* args[] = {program.data(), wavePath.data(), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, &attr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(out[1]);
    ASSERT_EQ(spawned, 0) << program;

    // The probe says so once the sound has started.
    char line[32] = {};
    FILE* probeOut = ::fdopen(out[0], "r");
    ASSERT_NE(probeOut, nullptr);
    const bool said = std::fgets(line, sizeof line, probeOut) != nullptr;
    std::fclose(probeOut);
    EXPECT_TRUE(said);
    EXPECT_STREQ(line, "playing\n");

    g_probe = pid;
    struct sigaction watchdog = {};
    watchdog.sa_handler = killProbe;
    struct sigaction previous = {};
    ::sigaction(SIGALRM, &watchdog, &previous);
    ::alarm(30);
    ::kill(pid, signal);
    int status = 0;
    pid_t waited;
    do waited = ::waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    ::alarm(0);
    ::sigaction(SIGALRM, &previous, nullptr);
    g_probe = 0;
    std::error_code ignored;
    fs::remove(wave, ignored);

    ASSERT_EQ(waited, pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal) << "the probe ignored the signal and was killed";
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, SoundSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& test) {
                             return std::string(test.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

} // namespace
