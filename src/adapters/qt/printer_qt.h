#pragma once
// The page printer on Qt: QPrintDialog to choose the printer and the paper,
// QPainter on a QPrinter to draw the page. With no printer installed the
// dialog offers a PDF file instead. It can also print to a PDF file without a
// dialog, which is how the printed page is checked.
#include <memory>
#include <string>

#include "ports/printer.h"

class QPrinter;
class QWidget;

namespace merlonia {

class QtPrinter final : public Printer {
public:
    // dialogParent: the window the setup dialog belongs to (may be null).
    explicit QtPrinter(QWidget* dialogParent = nullptr);
    // Prints to the PDF file path; setup() shows no dialog and answers Ok.
    static std::unique_ptr<QtPrinter> toPdf(const std::string& path);
    ~QtPrinter() override;

    // Where the page goes as a PDF file when there is no printer at all
    // (the user's documents folder unless set).
    void setPdfFolder(const std::string& folder) { m_pdfFolder = folder; }

    PrintSetup setup() override;
    PageMetrics pageMetrics() override;
    void print(const std::vector<PrintStep>& steps) override;

private:
    std::unique_ptr<QPrinter> m_printer;
    QWidget* m_dialogParent = nullptr;
    bool m_toFile = false;
    bool m_toPdfForLackOfPrinter = false;
    std::string m_pdfFolder;
};

} // namespace merlonia
