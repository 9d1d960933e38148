#pragma once
// Starting another program, as the About box starts the system information tool.
#include <string>

namespace merlonia {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program at path directly (no shell, no arguments) in a process
    // of its own that nobody waits for. False when it could not be started.
    virtual bool startProgram(const std::string& path) = 0;
};

} // namespace merlonia
