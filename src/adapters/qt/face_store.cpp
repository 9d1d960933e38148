#include "adapters/qt/face_store.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace merlonia {

namespace {

const QByteArray kMagic = QByteArrayLiteral("MERLONIA FACE 2\n");
constexpr int kLargestSide = 4096;
const char* const kSuffix = ".face";

QString keyFor(const QString& name, QSize pixels) {
    return name + QStringLiteral("|%1x%2").arg(pixels.width()).arg(pixels.height());
}

qsizetype bytesOf(QSize pixels) { return qsizetype{pixels.width()} * pixels.height() * 4; }

// A check of the pixels, cheap beside drawing them (packing them with zlib
// took as long as drawing most cards), that a torn or damaged file fails.
quint64 sumOf(const uchar* bytes, qsizetype size) {
    quint64 sum = 0x9e3779b97f4a7c15ULL;
    for (qsizetype at = 0; at + 8 <= size; at += 8) {
        quint64 word = 0;
        std::memcpy(&word, bytes + at, 8);
        sum = (sum ^ word) * 0xff51afd7ed558ccdULL;
        sum ^= sum >> 29;
    }
    for (qsizetype at = size / 8 * 8; at < size; ++at) sum = (sum ^ bytes[at]) * 0x100000001b3ULL;
    return sum;
}

} // namespace

FaceStore::FaceStore(std::filesystem::path folder, std::int64_t limitBytes)
    : m_folder(std::move(folder)), m_limit(limitBytes) {
    m_writer.setMaxThreadCount(1);
}

std::filesystem::path FaceStore::desktopFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return std::filesystem::path(cache.toStdString()) / "merlonia" / "faces";
}

std::filesystem::path FaceStore::fileFor(const QString& key) const {
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return m_folder / (hash.toStdString() + kSuffix);
}

std::optional<QImage> FaceStore::find(const QString& name, QSize pixels) const {
    if (pixels.isEmpty() || pixels.width() > kLargestSide || pixels.height() > kLargestSide) return std::nullopt;
    const QString key = keyFor(name, pixels);
    const std::filesystem::path path = fileFor(key);
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QDataStream in(&file);
    QByteArray magic(kMagic.size(), '\0');
    if (in.readRawData(magic.data(), static_cast<int>(magic.size())) != magic.size() || magic != kMagic)
        return std::nullopt;
    QString storedKey;
    quint32 width = 0;
    quint32 height = 0;
    quint64 sum = 0;
    in >> storedKey >> width >> height >> sum;
    // Another key with the same hash, a torn or foreign file: not ours.
    const qsizetype expected = bytesOf(pixels);
    if (in.status() != QDataStream::Ok || storedKey != key || width != static_cast<quint32>(pixels.width()) ||
        height != static_cast<quint32>(pixels.height()) || file.size() - file.pos() != expected)
        return std::nullopt;
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    if (file.read(reinterpret_cast<char*>(picture.bits()), expected) != expected ||
        sumOf(picture.constBits(), expected) != sum)
        return std::nullopt;
    // Used again: the last to go when the folder is trimmed.
    std::error_code ignored;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
    return picture;
}

void FaceStore::keep(const QString& name, const QImage& picture) {
    if (picture.isNull() || picture.width() > kLargestSide || picture.height() > kLargestSide) return;
    // Its own copy in the store's layout: the caller's may change meanwhile.
    QImage copy = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_writer.start([this, key = keyFor(name, picture.size()), copy = std::move(copy)] { write(key, copy); });
}

void FaceStore::flush() { m_writer.waitForDone(); }

void FaceStore::write(const QString& key, const QImage& picture) {
    std::error_code failed;
    std::filesystem::create_directories(m_folder, failed);
    if (failed) return;
    const std::filesystem::path path = fileFor(key);
    std::error_code absent;
    const auto replaced = static_cast<std::int64_t>(std::filesystem::file_size(path, absent));
    // Written aside and renamed, so that a reader never sees half a file;
    // not synced to the disk, as a cache need not be (a torn file fails
    // its sum).
    const std::filesystem::path part =
        path.string() + "." + std::to_string(QCoreApplication::applicationPid()) + ".part";
    QFile file(QString::fromStdString(part.string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    {
        QDataStream out(&file);
        out.writeRawData(kMagic.constData(), static_cast<int>(kMagic.size()));
        const qsizetype size = bytesOf(picture.size());
        out << key << static_cast<quint32>(picture.width()) << static_cast<quint32>(picture.height())
            << sumOf(picture.constBits(), size);
        out.writeRawData(reinterpret_cast<const char*>(picture.constBits()), static_cast<int>(size));
    }
    const qint64 written = file.size();
    const bool whole = file.error() == QFileDevice::NoError;
    file.close();
    if (!whole || file.error() != QFileDevice::NoError) {
        std::filesystem::remove(part, failed);
        return;
    }
    std::filesystem::rename(part, path, failed);
    if (failed) {
        std::filesystem::remove(part, failed);
        return;
    }
    trim(written - (absent ? 0 : replaced));
}

void FaceStore::trim(std::int64_t written) {
    std::error_code failed;
    if (m_bytes < 0) {
        m_bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, failed))
            if (entry.is_regular_file(failed)) m_bytes += static_cast<std::int64_t>(entry.file_size(failed));
    } else {
        m_bytes += written;
    }
    if (m_bytes <= m_limit) return;
    // The least recently used first, down to three quarters of the limit so
    // that the next few pictures do not trim again; what a program that
    // stopped halfway through a write left goes the same way.
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::directory_entry>> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, failed))
        if (entry.is_regular_file(failed)) files.emplace_back(entry.last_write_time(failed), entry);
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& file : files) {
        if (m_bytes <= m_limit / 4 * 3) break;
        const auto size = static_cast<std::int64_t>(file.second.file_size(failed));
        if (std::filesystem::remove(file.second.path(), failed)) m_bytes -= size;
    }
}

} // namespace merlonia
