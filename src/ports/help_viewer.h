#pragma once
#include <string>

namespace merlonia {

// Shows the game's help file, opened at a topic by its number.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Never modal: the program goes on while the help is open.
    virtual void openHelp(const std::string& file, int topic) = 0;
};

} // namespace merlonia
