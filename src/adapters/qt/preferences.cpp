#include "adapters/qt/preferences.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/file_io.h"
#include "core/layout/scale_steps.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"

namespace merlonia {

namespace {

const QString kSoundOn = QStringLiteral("sound/on");
const QString kDeck = QStringLiteral("cards/deck");
const QString kScale = QStringLiteral("window/scale");
const QString kLanguage = QStringLiteral("language/chosen");
// Two values take a few dozen bytes; a file far beyond that is no settings
// file of the game's, and reading it whole would cost the start.
constexpr std::size_t kMaxSettingsBytes = std::size_t{64} * 1024;

// Throws FileError when the settings at file must not be read: the checks the
// game's other files pass, and the file must be the user's own.
void checkSettingsFile(const fs::path& file) {
    const fs::path target = saveTarget(file);                // a link: the user's own, to a file of theirs
    if (!readFileBounded(target, kMaxSettingsBytes)) return; // none yet
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && st.st_uid != ::geteuid()) {
        throw FileError(EPERM,
                        arg(translate("Files", "The file %1 belongs to another user, so Merlonia does not use it."),
                            {file.string()}));
    }
}

} // namespace

QString Preferences::defaultFile() {
    // Where QSettings keeps an organisation's settings on Linux.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base) + QStringLiteral("/Merlonia/merlonia.conf");
}

Preferences::Preferences(const QString& file) {
    const QString path = file.isEmpty() ? defaultFile() : file;
    try {
        checkSettingsFile(fs::path(path.toStdString()));
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    } catch (const FileError& error) {
        m_problem =
            std::string(error.what()) + kLineBreak +
            translate("Files", "Merlonia starts with its usual settings and keeps what you change for this game only.");
    }
}

Preferences::~Preferences() = default;

QVariant Preferences::value(const QString& key) const {
    return m_settings ? m_settings->value(key) : m_thisRunOnly.value(key);
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    if (!m_settings) {
        m_thisRunOnly.insert(key, value);
        return;
    }
    m_settings->setValue(key, value);
    m_settings->sync();
}

void Preferences::remove(const QString& key) {
    if (!m_settings) {
        m_thisRunOnly.remove(key);
        return;
    }
    m_settings->remove(key);
    m_settings->sync();
}

bool Preferences::soundOn() const {
    const QVariant on = value(kSoundOn);
    return on.isValid() ? on.toBool() : true;
}

void Preferences::setSoundOn(bool on) { setValue(kSoundOn, on); }

QString Preferences::deck() const { return value(kDeck).toString(); }

void Preferences::setDeck(const QString& id) {
    if (id.isEmpty()) remove(kDeck);
    else setValue(kDeck, id);
}

std::optional<double> Preferences::scale() const {
    bool ok = false;
    const double factor = value(kScale).toDouble(&ok);
    // NaN fails both comparisons.
    if (!ok || !(factor >= kSmallestScale && factor <= kLargestScale)) return std::nullopt;
    return factor;
}

void Preferences::setScale(double factor) { setValue(kScale, factor); }

void Preferences::forgetScale() { remove(kScale); }

std::string Preferences::language() const { return value(kLanguage).toString().toStdString(); }

void Preferences::setLanguage(const std::string& code) {
    if (code.empty()) remove(kLanguage);
    else setValue(kLanguage, QString::fromStdString(code));
}

} // namespace merlonia
