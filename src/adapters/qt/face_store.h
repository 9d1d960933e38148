#pragma once
// Card pictures drawn from a deck's SVG, kept on disk between runs: reading a
// large deck and drawing its court cards takes longer than the first table
// may keep the player waiting, and the next start asks for the same cards at
// the same sizes. A picture is found again only for the same deck file (its
// path, length and time of change), card and size in device pixels, so a
// deck changed since is drawn anew; a file that does not read back whole is
// ignored and drawn again. The folder is kept under a fixed size, the least
// recently used pictures going first.
#include <QImage>
#include <QString>
#include <QThreadPool>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace merlonia {

class FaceStore {
public:
    // A store in this folder, made when the first picture is kept; it may
    // hold up to limitBytes of pictures.
    explicit FaceStore(std::filesystem::path folder, std::int64_t limitBytes = kDefaultLimit);

    // $XDG_CACHE_HOME/merlonia/faces, or ~/.cache/... where it is not set.
    static std::filesystem::path desktopFolder();

    // The picture kept under this name, if any and whole. name says which
    // deck, card and kind of picture it is; the size is part of the key.
    std::optional<QImage> find(const QString& name, QSize pixels) const;
    // Keeps the picture under this name, on a worker: the windows' thread
    // never waits for the disk.
    void keep(const QString& name, const QImage& picture);
    // Waits for every picture handed to keep() to be on disk.
    void flush();

    const std::filesystem::path& folder() const { return m_folder; }

    static constexpr std::int64_t kDefaultLimit = 64LL * 1024 * 1024;

private:
    std::filesystem::path fileFor(const QString& key) const;
    void write(const QString& key, const QImage& picture);
    void trim(std::int64_t written);

    std::filesystem::path m_folder;
    std::int64_t m_limit;
    // The folder's size as last counted, -1 until the first write counts
    // it; the writer's alone.
    std::int64_t m_bytes = -1;
    // One writer, last so that it has finished before the rest goes.
    QThreadPool m_writer;
};

} // namespace merlonia
