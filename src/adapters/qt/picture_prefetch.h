#pragma once
// Pictures decoded ahead, on another thread: the tour decodes the pictures on
// either side of the one on show while the player looks at it, so that a step
// to a large photo does not wait for its decoding. A picture is used only
// when the file is still the one that was decoded; anything else is decoded
// when it is asked for, as without the prefetch.
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "adapters/qt/pictures.h"

namespace merlonia {

class PicturePrefetch {
public:
    PicturePrefetch() = default;
    // Waits for the decodings under way.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // loadPicture(path, maxSide), from the prefetched copy when there is one.
    Picture load(const std::string& path, int maxSide);
    // Starts decoding these pictures in the background and forgets every
    // other one it holds.
    void prefetch(const std::vector<std::string>& paths, int maxSide);
    // Waits until every decoding under way has ended.
    void wait();

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::string path;
        int maxSide = 0;
        Stamp stamp;
        std::shared_future<Picture> picture;
    };
    static bool stampOf(const std::string& path, Stamp& stamp);

    std::vector<Entry> m_entries;
    // Decodings no longer wanted that may still run.
    std::vector<std::shared_future<Picture>> m_abandoned;
};

} // namespace merlonia
