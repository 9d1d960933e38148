#pragma once
// Writes statistics to their file somewhere that does not hold up play.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/stats/stats_record.h"

namespace merlonia {

struct StatsWritten {
    std::optional<Statistics> onDisk; // what the file holds now; none when the write failed
    std::string problem;              // why it failed
};

class StatsWriter {
public:
    using Done = std::function<void(const StatsWritten&)>;
    virtual ~StatsWriter() = default;
    virtual const std::filesystem::path& file() const = 0;
    // Adds changes to the file (saveStatistics); done runs later on the
    // thread that asked. One write at a time: the caller waits for done.
    virtual void write(const StatsChanges& changes, Done done) = 0;
    // Waits for a write still running and runs its done now.
    virtual void finish() = 0;
};

// Another writer's writes, each followed by a step once it is done: every
// statistics write is a chance for what another file could not save.
class AfterEachWrite final : public StatsWriter {
public:
    AfterEachWrite(StatsWriter& writer, std::function<void()> after) : m_writer(writer), m_after(std::move(after)) {}
    const std::filesystem::path& file() const override { return m_writer.file(); }
    void write(const StatsChanges& changes, Done done) override {
        m_writer.write(changes, [this, done = std::move(done)](const StatsWritten& written) {
            done(written);
            m_after();
        });
    }
    void finish() override { m_writer.finish(); }

private:
    StatsWriter& m_writer;
    std::function<void()> m_after;
};

// The file's own write, done at once: for tests and the program's end.
StatsWritten writeNow(const std::filesystem::path& file, const StatsChanges& changes);

// Writes at once on the caller's thread.
class DirectStatsWriter final : public StatsWriter {
public:
    explicit DirectStatsWriter(std::filesystem::path file) : m_file(std::move(file)) {}
    const std::filesystem::path& file() const override { return m_file; }
    void write(const StatsChanges& changes, Done done) override { done(writeNow(m_file, changes)); }
    void finish() override {}

private:
    std::filesystem::path m_file;
};

} // namespace merlonia
