/*
 * Checks that LazyPrinter runs its factory at the first call that needs a printer, not when it is
 * built, and sends the later calls to the same object.
 */
#include "adapters/qt/lazy_printer.h"

#include <gtest/gtest.h>

#include "fakes/fake_printer.h"

namespace merlonia::testing {
namespace {

TEST(LazyPrinter, MakesThePrinterAtItsFirstUseOnlyAndForwardsEverything) {
    FakePrinter* real = nullptr;
    int made = 0;
    LazyPrinter printer([&] {
        ++made;
        auto fake = std::make_unique<FakePrinter>();
        fake->setupAnswer = PrintSetup::NoDefaultPrinter;
        fake->metrics.widthInches = 7.5;
        // Noted before ownership passes on with the returned pointer, so the test can still read
        // what the fake received; it must not outlive printer.
        real = fake.get();
        return fake;
    });
    EXPECT_FALSE(printer.made());
    EXPECT_EQ(made, 0);

    EXPECT_EQ(printer.setup(), PrintSetup::NoDefaultPrinter);
    EXPECT_EQ(printer.pageMetrics().widthInches, 7.5);
    const std::vector<PrintStep> page{{PrintStep::Kind::Text, 30, 600, 0, 0, 0, "line"}, {}};
    printer.print(page);
    printer.setup();

    EXPECT_TRUE(printer.made());
    EXPECT_EQ(made, 1);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->setups, 2);
    ASSERT_EQ(real->printed.size(), 1u);
    EXPECT_EQ(real->printed[0], page);
}

} // namespace
} // namespace merlonia::testing
