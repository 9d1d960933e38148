// The printer module: Qt's print support and the page printer on it,
// opened by the program at the first Print Picture.
#include "adapters/qt/printer_qt.h"

extern "C" __attribute__((visibility("default"))) merlonia::Printer* merlonia_make_printer() {
    return new merlonia::QtPrinter();
}
