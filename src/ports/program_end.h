#pragma once

namespace merlonia {

// "The program ends at once". The real one does not return; a fake records the
// call and returns, so every caller must return straight after calling it.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endNow() = 0;
    virtual bool ended() const = 0;
};

} // namespace merlonia
