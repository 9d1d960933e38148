#pragma once
#include "ports/program_starter.h"

namespace merlonia {

// Starts programs through QProcess, detached: they outlive the game.
class QtProgramStarter final : public ProgramStarter {
public:
    bool startProgram(const std::string& path) override;
};

} // namespace merlonia
