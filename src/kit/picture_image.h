#pragma once
// The pixels of a picture the pictures port decoded, as the windows show
// them.
#include <QImage>
#include <QSize>
#include <utility>

#include "ports/pictures.h"

namespace merlonia {

class PictureImage {
public:
    explicit PictureImage(QImage image) : m_image(std::move(image)) {}
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

// A null image unless the picture loaded.
inline const QImage& pixelsOf(const Picture& picture) {
    static const QImage none;
    return picture.image ? picture.image->image() : none;
}

inline QSize naturalSize(const Picture& picture) { return {picture.width(), picture.height()}; }

} // namespace merlonia
