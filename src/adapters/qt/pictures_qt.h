#pragma once
// The pictures port on Qt's image readers, with the tour's pictures decoded
// ahead on other threads.
#include "adapters/qt/picture_prefetch.h"
#include "ports/pictures.h"

namespace merlonia {

class QtPictures : public Pictures {
public:
    Picture load(const std::string& path) override;
    Picture load(const std::string& path, int maxSide) override;
    void prefetch(const std::vector<std::string>& paths, int maxSide) override;

private:
    PicturePrefetch m_ahead;
};

} // namespace merlonia
