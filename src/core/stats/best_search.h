#pragma once
// The search for a deal's best possible gain, run somewhere that does not
// hold up play: the answer comes back later, on the thread that asked.
#include <functional>

#include "core/solver/round_solver.h"

namespace merlonia {

class BestSearch {
public:
    using Done = std::function<void(const SolveResult&)>;
    virtual ~BestSearch() = default;
    // Replaces a search still running, whose answer then never comes.
    virtual void start(const RoundPosition& position, Done done) = 0;
};

} // namespace merlonia
