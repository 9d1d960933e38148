#pragma once
// A printer that answers the setup dialog from a script and keeps every
// document it was given.
#include <vector>

#include "ports/printer.h"

namespace merlonia::testing {

class FakePrinter final : public Printer {
public:
    PrintSetup setup() override;
    PageMetrics pageMetrics() override { return metrics; }
    void print(const std::vector<PrintStep>& steps) override { printed.push_back(steps); }

    PrintSetup setupAnswer = PrintSetup::Ok;
    PageMetrics metrics; // 8 x 10.5 inches, a 14-point line of 0.22 inch
    int setups = 0;
    std::vector<std::vector<PrintStep>> printed;
};

} // namespace merlonia::testing
