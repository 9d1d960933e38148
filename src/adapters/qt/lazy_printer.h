#pragma once
// A printer made at the first print, not at start: making the real one loads
// the toolkit's print plugin and asks for a print server, which would cost
// every start of the game for a button most players never press.
#include <functional>
#include <memory>

#include "ports/printer.h"

namespace merlonia {

class LazyPrinter final : public Printer {
public:
    using Factory = std::function<std::unique_ptr<Printer>()>;
    explicit LazyPrinter(Factory make) : m_make(std::move(make)) {}

    PrintSetup setup() override { return real().setup(); }
    PageMetrics pageMetrics() override { return real().pageMetrics(); }
    void print(const std::vector<PrintStep>& steps) override { real().print(steps); }

    // Whether the real printer exists yet.
    bool made() const { return m_printer != nullptr; }

private:
    Printer& real() {
        if (!m_printer) m_printer = m_make();
        return *m_printer;
    }

    Factory m_make;
    std::unique_ptr<Printer> m_printer;
};

// The printer when the printer module is missing: Print Picture does
// nothing, as when the player cancels the print dialog.
class MissingPrinter final : public Printer {
public:
    PrintSetup setup() override { return PrintSetup::Cancel; }
    PageMetrics pageMetrics() override { return {}; }
    void print(const std::vector<PrintStep>&) override {}
};

} // namespace merlonia
