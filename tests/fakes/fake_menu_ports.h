#pragma once
// Fakes of the screen and the help viewer the start menu asks.
#include <string>
#include <vector>

#include "ports/display.h"
#include "ports/help_viewer.h"

namespace merlonia::testing {

class FakeDisplay final : public Display {
public:
    int bitsPerPixel() const override { return bits; }
    int bits = 24;
};

struct OpenedHelp {
    std::string file;
    int topic;
};

class FakeHelpViewer final : public HelpViewer {
public:
    void openHelp(const std::string& file, int topic) override;
    std::vector<OpenedHelp> opened;
};

} // namespace merlonia::testing
