#pragma once
// The page printer as the picture tour uses it: a setup dialog that can be
// cancelled, and one document drawn as a list of steps in the page's own
// units. The steps are plain data, so the layout of a page is worked out (and
// tested) without a printer, and a fake can record exactly what was printed.
#include <string>
#include <vector>

namespace merlonia {

enum class PrintSetup {
    Ok,
    Cancel,
    NoDefaultPrinter, // there is no printer to choose; printing is tried anyway
};

// What the layout needs to know about the page it prints on: the printable
// area and the line height of the two fonts, all in inches.
struct PageMetrics {
    double widthInches = 8.0;
    double heightInches = 10.5;
    double lineHeight12Inches = 0.19;
    double lineHeight14Inches = 0.22;
};

struct PrintStep {
    enum class Kind {
        Scale,    // x, y: the page units at the printable area's top-left; width, height: its size in units
        Portrait, // the page prints upright
        Font,     // text: family; size: points
        Text,     // text at (x, y), y the top of the line
        Picture,  // the picture file text drawn into (x, y, width, height)
        NewPage,
        EndDoc,
    };
    Kind kind = Kind::EndDoc;
    double x = 0, y = 0, width = 0, height = 0;
    double size = 0;
    std::string text;

    bool operator==(const PrintStep&) const = default;
};

class Printer {
public:
    virtual ~Printer() = default;
    // The dialog for choosing the printer and the paper.
    virtual PrintSetup setup() = 0;
    // The page as it will print (upright).
    virtual PageMetrics pageMetrics() = 0;
    // Draws the steps; a step that fails is left out and the rest go on.
    virtual void print(const std::vector<PrintStep>& steps) = 0;
};

} // namespace merlonia
