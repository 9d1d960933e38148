#pragma once
// A private folder per test for Scores.log, and the bytes of its records.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/files.h"

namespace merlonia::test {

class ScoresFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("merlonia-scores-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void put(const std::string& content, const std::string& name = "Scores.log") {
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    std::string slurp(const std::string& name = "Scores.log") {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
};

// One 48-byte record from its raw fields (Latin-1 bytes, already padded or not).
inline std::string record(const std::string& score, const std::string& run, const std::string& name) {
    std::string r = padField(score, 6) + padField(run, 2) + padField(name, 10);
    r.resize(48, '\0');
    return r;
}

} // namespace merlonia::test
