#include "adapters/qt/preferences.h"

#include <QSettings>

namespace merlonia {

namespace {
const QString kSoundOn = QStringLiteral("sound/on");
const QString kScale = QStringLiteral("window/scale");
} // namespace

Preferences::Preferences(const QString& file)
    : m_settings(file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("Merlonia"), QStringLiteral("merlonia"))
                                : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

Preferences::~Preferences() = default;

bool Preferences::soundOn() const { return m_settings->value(kSoundOn, true).toBool(); }

void Preferences::setSoundOn(bool on) {
    m_settings->setValue(kSoundOn, on);
    m_settings->sync();
}

std::optional<double> Preferences::scale() const {
    bool ok = false;
    const double factor = m_settings->value(kScale).toDouble(&ok);
    if (!ok || factor <= 0) return std::nullopt;
    return factor;
}

void Preferences::setScale(double factor) {
    m_settings->setValue(kScale, factor);
    m_settings->sync();
}

void Preferences::forgetScale() {
    m_settings->remove(kScale);
    m_settings->sync();
}

} // namespace merlonia
