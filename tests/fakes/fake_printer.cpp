/*
 * Counts setup requests and returns the answer the test chose.
 */
#include "fakes/fake_printer.h"

namespace merlonia::testing {

PrintSetup FakePrinter::setup() {
    ++setups;
    return setupAnswer;
}

} // namespace merlonia::testing
