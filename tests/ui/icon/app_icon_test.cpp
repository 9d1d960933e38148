#include "ui/icon/app_icon.h"

#include <gtest/gtest.h>

#include <QPixmap>

namespace merlonia {
namespace {

// The windows show the pixels the build stored, not a drawing of their own:
// stale, cut or in another byte order, they would show another picture.
TEST(WindowIcon, IsTheDrawingItselfAtEverySizeAndDrawnAtAnyOther) {
    const QIcon icon = windowIcon();
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage drawn = iconImage(size);
        const QImage stored = storedIconImage(size);
        ASSERT_FALSE(stored.isNull());
        EXPECT_EQ(stored, drawn);
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(drawn.format()), drawn);
    }
    EXPECT_TRUE(storedIconImage(20).isNull());
    EXPECT_EQ(icon.pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), iconImage(20));
}

} // namespace
} // namespace merlonia
