/*
 * Prints a list of page steps through one QPrinter that setup(), pageMetrics() and print() share.
 * What the dialog in setup() settles stays in that QPrinter, so the measuring and the drawing
 * after it work with the chosen printer and paper. pageMetrics() answers in inches, and print()
 * maps the steps' own page units to device pixels. Both build their fonts with printFont(), so a
 * line is measured with the font it is drawn in.
 */
#include "adapters/qt/printer_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <optional>

#include "adapters/qt/pictures.h"
#include "kit/game_font.h"

namespace merlonia {

namespace {

QFont printFont(const std::string& family, double points) {
    // A family the machine lacks ("Arial") falls to the game's own font,
    // its metric twin, whatever fontconfig would otherwise pick.
    QFont font(QString::fromStdString(family));
    font.setFamilies({QString::fromStdString(family), kGameFontFamily});
    font.setStyleHint(QFont::SansSerif);
    // A size in points is resolved against the paint device, so the same font suits any printer
    // resolution.
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// Page units to device pixels of the printable area.
struct PageMapping {
    // Until a Scale step sets other units the page counts as 1 by 1. With left 0, width 200 and a
    // device 4000 pixels wide, x = 50 lands on pixel 1000.
    double left = 0, top = 0, width = 1, height = 1;
    double deviceWidth = 1, deviceHeight = 1;
    QPointF point(double x, double y) const {
        return {(x - left) / width * deviceWidth, (y - top) / height * deviceHeight};
    }
    // A size is a distance, so left and top play no part in it.
    QSizeF size(double w, double h) const { return {w / width * deviceWidth, h / height * deviceHeight}; }
};

constexpr char kPdfStem[] = "Merlonia picture";

// A file name not yet taken in the folder (the user's documents by default,
// created when missing): "Merlonia picture.pdf", "Merlonia picture 2.pdf", ...
std::string freePdfPath(const std::string& folderName) {
    QString folder = QString::fromStdString(folderName);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    const QDir dir(folder);
    QString path = dir.filePath(QString::fromLatin1(kPdfStem) + QStringLiteral(".pdf"));
    // Only looks for a free name and creates no file; the numbering starts at 2 because the plain
    // name counts as the first.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 %2.pdf").arg(QString::fromLatin1(kPdfStem)).arg(n));
    return path.toStdString();
}

} // namespace

QtPrinter::QtPrinter(QWidget* dialogParent)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_dialogParent(dialogParent) {}

std::unique_ptr<QtPrinter> QtPrinter::toPdf(const std::string& path) {
    auto printer = std::make_unique<QtPrinter>();
    printer->m_printer->setOutputFormat(QPrinter::PdfFormat);
    printer->m_printer->setOutputFileName(QString::fromStdString(path));
    // Makes setup() answer Ok at once, so the format and file name set here stay as they are.
    printer->m_toFile = true;
    return printer;
}

QtPrinter::~QtPrinter() = default;

PrintSetup QtPrinter::setup() {
    if (m_toFile) return PrintSetup::Ok;
    // With no printer at all, printing would silently do nothing: the dialog
    // then offers its PDF file as the printer, named afresh each time so an
    // earlier page is not overwritten.
    const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
    if (noPrinter) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QString::fromStdString(freePdfPath(m_pdfFolder)));
        m_printer->setDocName(QString::fromLatin1(kPdfStem));
        m_toPdfForLackOfPrinter = true;
    } else if (m_toPdfForLackOfPrinter) {
        // A printer has turned up since an earlier call switched to PDF, so that switch is undone.
        // The flag limits this to output that setup() itself redirected.
        m_printer->setOutputFileName(QString());
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_toPdfForLackOfPrinter = false;
    }
    QPrintDialog dialog(m_printer.get(), m_dialogParent ? m_dialogParent : QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, noPrinter);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted ? PrintSetup::Ok : PrintSetup::Cancel;
}

PageMetrics QtPrinter::pageMetrics() {
    // The page always prints upright, whatever the dialog chose.
    m_printer->setPageOrientation(QPageLayout::Portrait);
    PageMetrics metrics;
    const QRectF area = m_printer->pageRect(QPrinter::Inch);
    // An empty printable area leaves the defaults of PageMetrics in place.
    if (area.width() > 0 && area.height() > 0) {
        metrics.widthInches = area.width();
        metrics.heightInches = area.height();
    }
    const double dpi = m_printer->resolution();
    if (dpi > 0) {
        // Measured on the printer, the spacing comes in its pixels; 240 of them at 1200 dpi make
        // 0.2 inches.
        metrics.lineHeight12Inches = QFontMetricsF(printFont("Arial", 12), m_printer.get()).lineSpacing() / dpi;
        metrics.lineHeight14Inches = QFontMetricsF(printFont("Arial", 14), m_printer.get()).lineSpacing() / dpi;
    }
    return metrics;
}

void QtPrinter::print(const std::vector<PrintStep>& steps) {
    // The painter starts the document at the first thing drawn, so the page
    // settings before it still apply. A step that cannot be done is skipped.
    QPainter painter;
    bool failed = false;
    PageMapping mapping;
    QFont font = printFont("Arial", 12);
    // Begins the document on demand and tells whether drawing is possible. A failed begin is
    // remembered, so later steps do not try again.
    auto ready = [&]() -> bool {
        if (painter.isActive()) return true;
        if (failed) return false;
        if (!painter.begin(m_printer.get())) {
            failed = true;
            return false;
        }
        // Read only after begin, when the orientation is settled.
        mapping.deviceWidth = painter.device()->width();
        mapping.deviceHeight = painter.device()->height();
        return true;
    };
    for (const PrintStep& step : steps) {
        switch (step.kind) {
        case PrintStep::Kind::Scale:
            // These values become divisors in PageMapping, so a zero keeps the previous scale.
            if (step.width == 0 || step.height == 0) break;
            mapping.left = step.x;
            mapping.top = step.y;
            mapping.width = step.width;
            mapping.height = step.height;
            break;
        case PrintStep::Kind::Portrait:
            if (!painter.isActive()) m_printer->setPageOrientation(QPageLayout::Portrait);
            break;
        case PrintStep::Kind::Font: font = printFont(step.text, step.size); break;
        case PrintStep::Kind::Text: {
            if (!ready()) break;
            painter.setFont(font);
            // Checked after ready(), so even an empty text starts the document.
            if (step.text.empty()) break;
            const QPointF top = mapping.point(step.x, step.y);
            const QFontMetricsF metrics(painter.font(), painter.device());
            // drawText() takes the baseline, while the step gives the top of the line; the ascent
            // makes up the difference.
            painter.drawText(QPointF(top.x(), top.y() + metrics.ascent()), QString::fromStdString(step.text));
            break;
        }
        case PrintStep::Kind::Picture: {
            const Picture picture = loadPicture(step.text);
            // The status is tested first, so a picture that cannot be loaded does not start a
            // document.
            if (picture.status != PictureStatus::Ok || !ready()) break;
            painter.drawImage(QRectF(mapping.point(step.x, step.y), mapping.size(step.width, step.height)),
                              pixelsOf(picture));
            break;
        }
        case PrintStep::Kind::NewPage:
            // Before anything is drawn there is no page to leave, so no blank one comes first.
            if (painter.isActive()) m_printer->newPage();
            break;
        case PrintStep::Kind::EndDoc:
            if (painter.isActive()) painter.end();
            break;
        }
    }
    // Finishes the document when the steps hold no EndDoc.
    if (painter.isActive()) painter.end();
}

} // namespace merlonia
