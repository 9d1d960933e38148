#pragma once
// Parts of the program kept out of its start: the sound (SDL) and the
// printer (Qt's print support) are shared modules that lie beside the
// program and are opened when first needed, so that their libraries are not
// loaded and relocated before the first window for a player who may never
// hear a sound or print a page.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace merlonia {

// Where the program looks for its modules: its own folder (a build), then
// the installed modules' folder relative to it.
std::vector<std::filesystem::path> moduleFolders();

// The address of `symbol` in the module `file`, from the first folder that
// holds it; nullptr when none does or it will not load, which is said once
// on stderr. A module, once open, stays open for the life of the program.
void* moduleSymbol(const std::vector<std::filesystem::path>& folders, const std::string& file, const char* symbol);

// What a module's factory makes, owned by the caller; null without the module.
template <typename Made>
std::unique_ptr<Made> makeFromModule(const std::vector<std::filesystem::path>& folders, const std::string& file,
                                     const char* factory) {
    using Factory = Made* (*)();
    auto* make = reinterpret_cast<Factory>(moduleSymbol(folders, file, factory));
    return std::unique_ptr<Made>(make ? make() : nullptr);
}

// The modules' files and factories.
inline constexpr const char* kSoundModule = "merlonia_sound.so";
inline constexpr const char* kSoundFactory = "merlonia_make_sound";
inline constexpr const char* kPrinterModule = "merlonia_print.so";
inline constexpr const char* kPrinterFactory = "merlonia_make_printer";

} // namespace merlonia
