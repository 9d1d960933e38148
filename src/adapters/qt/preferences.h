#pragma once
// What the player chooses for all of the game's windows beyond the game's
// own rules (the sound switch, the size), kept per user with QSettings. The
// game's own files are never touched; nothing is written until the player
// changes something.
#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace merlonia {

class Preferences {
public:
    // The user's own settings; a test names a file of its own.
    explicit Preferences(const QString& file = {});
    ~Preferences();

    bool soundOn() const;
    void setSoundOn(bool on);
    // The scale of the game's windows, when the player has chosen one.
    std::optional<double> scale() const;
    void setScale(double factor);
    // Back to the factor the screen's size gives.
    void forgetScale();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace merlonia
