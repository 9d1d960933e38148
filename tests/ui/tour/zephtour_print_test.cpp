// Printing the picture on show.
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <filesystem>

#include "adapters/qt/printer_qt.h"
#include "core/pictures/print_layout.h"
#include "fakes/temp_folder.h"
#include "ui/tour/pdf_text.h"
#include "ui/tour/zephtour_fixture.h"

namespace merlonia::testing {
namespace {

using Kind = PrintStep::Kind;

// Keeps the steps in their order on the page, so a test can pick a text by its index; an empty
// result means the page has no step of that kind.
std::vector<PrintStep> ofKind(const std::vector<PrintStep>& steps, Kind kind) {
    std::vector<PrintStep> out;
    for (const auto& step : steps)
        if (step.kind == kind) out.push_back(step);
    return out;
}

TEST_F(ZephtourTest, CancelPrintsNothingOtherwiseThePageIsPrinted) {
    folder.writeText(folder.images() / "b.log", "A tall tower by the sea.");
    open(); // b.gif, 200 x 500
    // A cancelled setup still counts as one setup, but no page may reach the printer.
    printer.setupAnswer = PrintSetup::Cancel;
    tourButton("CmdPrintPic")->click();
    EXPECT_EQ(printer.setups, 1);
    EXPECT_TRUE(printer.printed.empty());

    // Both answers must lead to a page, and to the same one: having no default printer does not
    // stop the printing or change the layout.
    for (PrintSetup answer : {PrintSetup::Ok, PrintSetup::NoDefaultPrinter}) {
        printer.setupAnswer = answer;
        tourButton("CmdPrintPic")->click();
    }
    ASSERT_EQ(printer.printed.size(), 2u);
    const auto& page = printer.printed[0];
    EXPECT_EQ(page, printer.printed[1]);
    const auto pictures = ofKind(page, Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, (folder.images() / "b.gif").string());
    EXPECT_DOUBLE_EQ(pictures[0].x, 245);
    EXPECT_DOUBLE_EQ(pictures[0].y, 600);
    const auto texts = ofKind(page, Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    // Seven times the picture's height of 500 pixels, so this text moves with the height of the
    // picture; the next test writes the same factor out as 7 * 49 and 7 * 80.
    EXPECT_DOUBLE_EQ(texts[1].y, 3500);
    EXPECT_EQ(texts[2].text, "A tall tower by the sea.");
    EXPECT_TRUE(tourLabel("Image2")->pixmap().isNull()) << "cleared again";
    EXPECT_FALSE(tourLabel("Image2")->isVisible());
}

TEST_F(ZephtourTest, APictureThatCannotBeReadIsLeftOutOfThePage) {
    open(); // b.gif, no information file
    // Removed only after the window has shown it, so the reading fails at the moment of printing.
    // The page must still come out, with its texts but no picture.
    folder.remove("images/b.gif");
    tourButton("CmdPrintPic")->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_TRUE(ofKind(printer.printed[0], Kind::Picture).empty());
    auto texts = ofKind(printer.printed[0], Kind::Text);
    ASSERT_EQ(texts.size(), 2u) << "no information, no lines";
    EXPECT_DOUBLE_EQ(texts[1].y, 7 * 49) << "the picture control's own height";

    tourButton("CmdNext")->click(); // c.bmp, 100 x 80: printed, then gone
    tourButton("CmdPrintPic")->click();
    // The second page printed c.bmp and left its height of 80 behind. The third page finds no file
    // and falls back on that height, 7 * 80 = 560, not on the 343 of the first page.
    folder.remove("images/c.bmp");
    tourButton("CmdPrintPic")->click();
    ASSERT_EQ(printer.printed.size(), 3u);
    texts = ofKind(printer.printed[2], Kind::Text);
    EXPECT_DOUBLE_EQ(texts[1].y, 7 * 80) << "the height of the picture printed last";
}

TEST_F(ZephtourTest, APageReallyPrintsToAPdfFile) {
    // Long enough to wrap, with a line break of its own.
    folder.writeText(folder.images() / "b.log",
                     "Harbour lights at dusk, seen from the old pier where the fishing boats lie in a row.\r\n"
                     "Painted for Merlonia.");
    const std::filesystem::path pdf = folder.path() / "page.pdf";
    auto real = QtPrinter::toPdf(pdf.string());
    // The steps of open() are repeated by hand because open() always hands over the fake printer,
    // and this test needs real PDF output.
    tour = std::make_unique<Zephtour>(state, f.ports, *real, folder.str());
    tour->showForm();
    QCoreApplication::processEvents();
    tour->notifyActivated();
    ASSERT_EQ(shown(), "b.gif");
    tourButton("CmdPrintPic")->click();

    ASSERT_TRUE(std::filesystem::exists(pdf));
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Image")) << "the picture is on the page";
    const std::string text = PdfText(bytes).text();
    // PdfText ends each text block with a line break, so the break straight after "boats" shows
    // that the layout wrapped the sentence there. The check below finds the rest of it on a line
    // of its own.
    EXPECT_NE(text.find("Harbour lights at dusk, seen from the old pier where the fishing boats\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nlie in a row.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nPainted for Merlonia.\n"), std::string::npos) << text;

    // b.gif is 200 x 500: printed upright, not turned on its side.
    const auto sizes = PdfText(bytes).pictureSizes();
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_GT(sizes[0].first, 0);
    // Height over width is 500 / 200 = 2.5. A picture turned on its side would give 0.4, and one
    // stretched to a square 1.
    EXPECT_NEAR(sizes[0].second / sizes[0].first, 500.0 / 200.0, 0.01);
}

TEST(QtPrinterWithoutPrinters, OffersThePrintDialogWithAPdfFileThatIsNeverOverwritten) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    TempFolder documents;
    const std::string folder = (documents.path() / "Documents").string(); // made when missing
    QtPrinter printer;
    printer.setPdfFolder(folder);
    // Queues the answer to a dialog that is not open yet. The pointers are copied into the timer's
    // function, so the variables behind them must live until the dialog has been answered.
    const auto answerDialog = [](bool accept, std::string* file, bool* pdfOffered) {
        // A timer of zero fires once an event loop runs, here the dialog's own, while setup() is
        // still waiting. An answer given after setup() would come too late, as the modal dialog
        // holds up the test.
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no print dialog shown";
            *pdfOffered = dialog->testOption(QAbstractPrintDialog::PrintToFile) &&
                          dialog->printer()->outputFormat() == QPrinter::PdfFormat;
            *file = dialog->printer()->outputFileName().toStdString();
            accept ? dialog->accept() : dialog->reject();
        });
    };
    PrintRequest request;
    request.text = "Printed without a printer.";
    std::string file;
    bool pdfOffered = false;
    // Has to come before setup(), which returns only when the dialog has been answered.
    answerDialog(true, &file, &pdfOffered);
    ASSERT_EQ(printer.setup(), PrintSetup::Ok);
    EXPECT_TRUE(pdfOffered);
    EXPECT_EQ(file, folder + "/Merlonia picture.pdf");
    // The layout is worked out from these metrics, so they must be in the request before
    // printLayout is called.
    request.page = printer.pageMetrics();
    printer.print(printLayout(request));
    QFile pdf(QString::fromStdString(file));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_NE(PdfText(pdf.readAll()).text().find("Printed without a printer."), std::string::npos);

    // The next page gets a name of its own; a cancel writes nothing.
    answerDialog(false, &file, &pdfOffered);
    EXPECT_EQ(printer.setup(), PrintSetup::Cancel);
    // The first page's file now exists, so the name offered moves on to "2" instead of replacing
    // it. The dialog was only cancelled, so no file of that name may appear.
    EXPECT_EQ(file, folder + "/Merlonia picture 2.pdf");
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace merlonia::testing
