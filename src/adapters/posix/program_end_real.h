/*
 * Ends the process inside endNow(), so ended() has only false to report.
 */
#pragma once
#include "ports/program_end.h"

namespace merlonia {

class ImmediateProgramEnd final : public ProgramEnd {
public:
    [[noreturn]] void endNow() override;
    bool ended() const override { return false; }
};

} // namespace merlonia
