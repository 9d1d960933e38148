/*
 * Lists the folders that may hold modules and resolves a named symbol from a module file in them.
 * Folders are tried in order, and the first one holding a regular file of that name settles the
 * outcome, good or bad. A failed lookup is reported on stderr and comes back as nullptr.
 */
#include "adapters/posix/modules.h"

#include <dlfcn.h>

#include <cstdio>
#include <system_error>

namespace merlonia {

std::vector<std::filesystem::path> moduleFolders() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = program.parent_path();
    // Normalised as text only, so this works even where the folder does not exist.
    return {folder, (folder / MERLONIA_MODULES_FROM_BIN).lexically_normal()};
}

void* moduleSymbol(const std::vector<std::filesystem::path>& folders, const std::string& file, const char* symbol) {
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path path = folder / file;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        // RTLD_LOCAL: the module's own copies of the game's code stay its own.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A module that is present but will not load ends the search; later folders are not tried.
        if (!module) {
            std::fprintf(stderr, "merlonia: cannot load %s: %s\n", path.c_str(), dlerror());
            return nullptr;
        }
        void* found = dlsym(module, symbol);
        if (!found) std::fprintf(stderr, "merlonia: %s has no %s\n", path.c_str(), symbol);
        return found;
    }
    std::fprintf(stderr, "merlonia: %s is missing\n", file.c_str());
    return nullptr;
}

} // namespace merlonia
