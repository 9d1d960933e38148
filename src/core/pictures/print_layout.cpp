#include "core/pictures/print_layout.h"

#include <algorithm>

#include "core/files/files.h"

namespace merlonia {

namespace {

constexpr double kPictureTop = 600;
constexpr double kTextLeft = 30;
constexpr double kTextPositionX = 600;
constexpr std::size_t kWrapFrom = 69; // 0-based: character position 70

PrintStep scaleStep() { return {PrintStep::Kind::Scale, kPageLeft, 0, kPageWidth, kPageHeight, 0, {}}; }
PrintStep fontStep(double points) { return {PrintStep::Kind::Font, 0, 0, 0, 0, points, "Arial"}; }
PrintStep textStep(double x, double y, std::string text) {
    return {PrintStep::Kind::Text, x, y, 0, 0, 0, std::move(text)};
}

// A line break inside a printed line breaks it on paper too.
std::vector<std::string> splitAtLineBreaks(const std::string& line) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\r' || line[i] == '\n') {
            if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;
            parts.emplace_back();
        } else {
            parts.back() += line[i];
        }
    }
    return parts;
}

} // namespace

std::vector<std::string> wrapPrintText(const std::string& utf8Text) {
    // The text came from a Latin-1 file: counting its Latin-1 bytes counts
    // characters as the file does.
    std::string rest = utf8ToLatin1(utf8Text);
    std::vector<std::string> lines;
    while (!rest.empty()) {
        const auto space = rest.find(' ', kWrapFrom);
        if (space == std::string::npos) {
            lines.push_back(latin1ToUtf8(rest));
            break;
        }
        lines.push_back(latin1ToUtf8(rest.substr(0, space)));
        rest.erase(0, space + 1);
    }
    return lines;
}

std::vector<PrintStep> printLayout(const PrintRequest& request) {
    const PageMetrics& page = request.page;
    const double unitsPerInchX = kPageWidth / page.widthInches;
    const double unitsPerInchY = kPageHeight / page.heightInches;
    const double line14 = page.lineHeight14Inches * unitsPerInchY;

    std::vector<PrintStep> steps;
    steps.push_back(scaleStep());
    steps.push_back({PrintStep::Kind::Portrait, 0, 0, 0, 0, 0, {}});
    steps.push_back(fontStep(12));
    steps.push_back(textStep(kPageLeft, 0, {})); // starts the page
    steps.push_back(fontStep(14));

    const double w = request.pictureWidth;
    const double h = request.pictureHeight;
    double pictureBottom = 0;
    if (request.hasPicture) {
        const double dpi = request.screenDpi > 0 ? request.screenDpi : 96;
        // Placed as if its pixels were page units, drawn at its size on paper.
        double width = w / dpi * unitsPerInchX;
        double height = h / dpi * unitsPerInchY;
        // A picture larger than the printable area below its top would run
        // off the page: it is made smaller, keeping its proportions, and
        // moved inside the area only as far as it must.
        const double scale = std::min({1.0, kPageWidth / width, (kPageHeight - kPictureTop) / height});
        width *= scale;
        height *= scale;
        const double x = std::clamp(kPageWidth / 2 - w / 2, kPageLeft, kPageLeft + kPageWidth - width);
        steps.push_back({PrintStep::Kind::Picture, x, kPictureTop, width, height, 0, request.picturePath});
        pictureBottom = kPictureTop + height;
    }

    // The text begins one line below 7 h, or one line below the picture when
    // the picture reaches further down: for pictures under about 250 pixels
    // 7 h lies inside the picture itself.
    double y = std::max(7 * h, pictureBottom);
    steps.push_back(textStep(kTextPositionX, y, {}));
    y += line14;
    for (const auto& wrapped : wrapPrintText(request.text)) {
        for (auto& line : splitAtLineBreaks(wrapped)) {
            if (y + line14 > kPageHeight) {
                // The text goes on at the top of a further page.
                steps.push_back({PrintStep::Kind::NewPage, 0, 0, 0, 0, 0, {}});
                steps.push_back(scaleStep());
                y = 0;
            }
            steps.push_back(textStep(kTextLeft, y, std::move(line)));
            y += line14;
        }
    }
    steps.push_back({PrintStep::Kind::EndDoc, 0, 0, 0, 0, 0, {}});
    return steps;
}

} // namespace merlonia
