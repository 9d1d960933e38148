#pragma once
// A private folder per test for Scores.log, and the bytes of its records.
#include <gtest/gtest.h>

#include <string>

#include "core/files/files.h"
#include "fakes/temp_folder.h"

namespace merlonia::test {

class ScoresFolder : public ::testing::Test {
protected:
    void put(const std::string& content, const std::string& name = "Scores.log") { folder.write(name, content); }
    std::string slurp(const std::string& name = "Scores.log") { return folder.read(name); }

    merlonia::testing::TempFolder folder;
    fs::path dir = folder.path();
};

// One 48-byte record from its raw fields (Latin-1 bytes, already padded or not).
inline std::string record(const std::string& score, const std::string& run, const std::string& name) {
    std::string r = padField(score, 6) + padField(run, 2) + padField(name, 10);
    r.resize(48, '\0');
    return r;
}

} // namespace merlonia::test
