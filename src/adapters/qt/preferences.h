#pragma once
// What the player chooses for all of the game's windows beyond the game's
// own rules (the sound switch, the size), kept per user with QSettings. The
// game's own files are never touched; nothing is written until the player
// changes something.
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace merlonia {

class Preferences {
public:
    // The user's own settings ($XDG_CONFIG_HOME/Merlonia/merlonia.conf); a
    // test names a file of its own. Read only from a regular file of the
    // user's, as every other file of the player's: anything else in its place
    // (a pipe, a folder, a file or a link of another user, a file far larger
    // than settings ever are) is left alone, the settings start empty and
    // last for this run only, and problem() says why.
    explicit Preferences(const QString& file = {});
    ~Preferences();

    // The sentence for the player when the settings file was left alone,
    // else empty.
    const std::string& problem() const { return m_problem; }

    bool soundOn() const;
    void setSoundOn(bool on);
    // The installed deck the cards are drawn from ("carddecks/svg-standard"),
    // empty for the game's own art.
    QString deck() const;
    void setDeck(const QString& id);
    // The scale of the game's windows, when the player has chosen one; a
    // value that is no factor of the game's range counts as none.
    std::optional<double> scale() const;
    void setScale(double factor);
    // Back to the factor the screen's size gives.
    void forgetScale();
    // The language the player chose in the start menu ("de", "en"), or ""
    // to follow the desktop.
    std::string language() const;
    void setLanguage(const std::string& code);

    static QString defaultFile();

private:
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    std::unique_ptr<QSettings> m_settings; // null when the file is left alone
    QVariantMap m_thisRunOnly;
    std::string m_problem;
};

} // namespace merlonia
