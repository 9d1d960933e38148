#include "adapters/posix/module_sound.h"

#include "adapters/posix/modules.h"

namespace merlonia {

ModuleSound::ModuleSound(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}

ModuleSound::~ModuleSound() = default;

Sound* ModuleSound::real() {
    // Looked for once: a missing module stays missing for the run.
    if (!m_tried) {
        m_tried = true;
        m_sound = makeFromModule<Sound>(m_folders, kSoundModule, kSoundFactory);
    }
    return m_sound.get();
}

void ModuleSound::playAsync(const std::string& path) {
    if (Sound* sound = real()) sound->playAsync(path);
}

int ModuleSound::playTimed(const std::string& path) {
    Sound* sound = real();
    return sound ? sound->playTimed(path) : 0;
}

void ModuleSound::stop() {
    // Nothing plays before the module is open.
    if (m_sound) m_sound->stop();
}

void ModuleSound::prepare() {
    if (Sound* sound = real()) sound->prepare();
}

} // namespace merlonia
