#pragma once
// The speaker in front of the sound module: the module (SDL) is opened when
// the audio device is prepared, a moment after the first game window opens,
// or at the first sound if that comes sooner. Without the module the game is
// silent, as it is without a sound device.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ports/sound.h"

namespace merlonia {

class ModuleSound final : public Sound {
public:
    explicit ModuleSound(std::vector<std::filesystem::path> folders);
    ~ModuleSound() override;

    void playAsync(const std::string& path) override;
    int playTimed(const std::string& path) override;
    void stop() override;
    void prepare() override;

    // Whether the module has been looked for, and whether it was found.
    bool tried() const { return m_tried; }
    bool loaded() const { return m_sound != nullptr; }

private:
    Sound* real();

    std::vector<std::filesystem::path> m_folders;
    std::unique_ptr<Sound> m_sound;
    bool m_tried = false;
};

} // namespace merlonia
