/*
 * Passes the port's picture calls on: a plain load decodes directly, while sized loads and
 * prefetches share one PicturePrefetch.
 */
#include "adapters/qt/pictures_qt.h"

#include "adapters/qt/pictures.h"

namespace merlonia {

Picture QtPictures::load(const std::string& path) { return loadPicture(path); }

Picture QtPictures::load(const std::string& path, int maxSide) { return m_ahead.load(path, maxSide); }

void QtPictures::prefetch(const std::vector<std::string>& paths, int maxSide) { m_ahead.prefetch(paths, maxSide); }

} // namespace merlonia
