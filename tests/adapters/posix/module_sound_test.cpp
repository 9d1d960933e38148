// The sound and printer modules, opened when first needed, and the game
// without them.
#include "adapters/posix/module_sound.h"
#include "adapters/posix/modules.h"
#include "ports/printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace merlonia {
namespace {

namespace fs = std::filesystem;

// The build's program folder, where the modules lie beside the program.
fs::path programFolder() {
    const char* assets = std::getenv("MERLONIA_ASSETS");
    return assets ? fs::path(assets) : fs::path();
}

TEST(ModuleSoundTest, WithoutTheModuleTheGameIsSilentAndLooksOnce) {
    const fs::path empty = fs::temp_directory_path() / "merlonia-no-modules";
    fs::create_directories(empty);
    ModuleSound sound({empty});
    sound.stop(); // before anything was opened: nothing to stop
    EXPECT_FALSE(sound.tried()) << "nothing is opened before a sound is wanted";
    sound.prepare();
    sound.playAsync((programFolder() / "bonus.wav").string());
    EXPECT_EQ(sound.playTimed((programFolder() / "bonus.wav").string()), 0) << "a silent sound lasts nothing";
    EXPECT_TRUE(sound.tried());
    EXPECT_FALSE(sound.loaded());
    EXPECT_EQ(makeFromModule<Printer>({empty}, kPrinterModule, kPrinterFactory), nullptr);
    fs::remove_all(empty);
}

TEST(ModuleSoundTest, TheModulesBesideTheProgramOpenWhenFirstNeeded) {
    ASSERT_TRUE(fs::exists(programFolder() / kSoundModule));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ModuleSound sound({fs::path("/nonexistent"), programFolder()});
    EXPECT_FALSE(sound.tried());
    sound.prepare();
    EXPECT_TRUE(sound.loaded());
    sound.playAsync((programFolder() / "bonus.wav").string());
    sound.stop();
    EXPECT_NE(makeFromModule<Printer>({programFolder()}, kPrinterModule, kPrinterFactory), nullptr);
}

} // namespace
} // namespace merlonia
