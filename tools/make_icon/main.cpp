// Writes Merlonia's icon into an icon-theme tree: the SVG under scalable/ and
// one PNG per size, all from the picture the game's window shows; and, for
// the windows themselves, the pixels of each size into a folder of their
// own (storedIconImage reads them).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "ui/icon/app_icon.h"

namespace {

bool writePixels(const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    for (int size : merlonia::kIconSizes) {
        const QImage image = merlonia::iconImage(size);
        QFile file(folder + QStringLiteral("/%1.pixels").arg(size));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        if (file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_icon <hicolor folder> [<pixels folder>]\n");
        return 2;
    }
    if (argc == 3 && !writePixels(QString::fromLocal8Bit(argv[2]))) return 1;
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString scalable = root + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(scalable)) return 1;
    QFile svg(scalable + QStringLiteral("/merlonia.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    const std::string text = merlonia::iconSvg();
    if (svg.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) return 1;
    svg.close();
    for (int size : merlonia::kIconSizes) {
        const QString folder = root + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder)) return 1;
        if (!merlonia::iconImage(size).save(folder + QStringLiteral("/merlonia.png"))) return 1;
    }
    return 0;
}
