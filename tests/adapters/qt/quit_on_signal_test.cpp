// SIGTERM, SIGINT and SIGHUP reach the event loop as one call, outside the
// handler, so the program can save before it ends; a shell's "ignore SIGINT"
// and nohup's "ignore SIGHUP" stay.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "adapters/qt/quit_on_signal.h"

namespace merlonia::testing {
namespace {

void runEvents() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class QuitOnSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitOnSignalTest, TheSignalRunsTheQuitInTheEventLoopOnce) {
    struct sigaction before {};
    ::sigaction(GetParam(), nullptr, &before);
    {
        int calls = 0;
        QuitOnSignal quit([&calls] { ++calls; });
        ASSERT_EQ(::raise(GetParam()), 0);
        EXPECT_EQ(calls, 0) << "never inside the handler";
        runEvents();
        EXPECT_EQ(calls, 1);
        runEvents();
        EXPECT_EQ(calls, 1);
    }
    struct sigaction after {};
    ::sigaction(GetParam(), nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "the old handler is back";
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitOnSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST(QuitOnSignal, ASignalIgnoredAtStartStaysIgnored) {
    for (const int signal : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        struct sigaction old {};
        ::sigaction(signal, &ignore, &old);
        {
            int calls = 0;
            QuitOnSignal quit([&calls] { ++calls; });
            struct sigaction now {};
            ::sigaction(signal, nullptr, &now);
            EXPECT_EQ(now.sa_handler, SIG_IGN);
            ::raise(signal);
            runEvents();
            EXPECT_EQ(calls, 0);
        }
        ::sigaction(signal, &old, nullptr);
    }
}

TEST(QuitOnSignal, ASecondSignalWhileTheFirstIsHandledEndsAtOnce) {
    // In a child, so the default action can end it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QuitOnSignal quit([] {});
        ::raise(SIGTERM);
        ::raise(SIGTERM);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

} // namespace
} // namespace merlonia::testing
