#pragma once
// What the menu's rules tests share, which run without any window.
#include <gtest/gtest.h>

#include "core/menu/password.h"
#include "fakes/core_fakes.h"
#include "fakes/temp_folder.h"

namespace merlonia::testing {

// Every password box is masked and stands where the game puts it.
inline void expectPasswordBoxes(const FakeDialogs& dialogs) {
    for (const ShownInput& box : dialogs.inputBoxes) {
        EXPECT_TRUE(box.masked) << box.title;
        EXPECT_EQ(box.leftTwips, kPasswordBoxLeft) << box.title;
        EXPECT_EQ(box.topTwips, kPasswordBoxTop) << box.title;
    }
}

} // namespace merlonia::testing
