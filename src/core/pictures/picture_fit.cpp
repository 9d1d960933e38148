/*
 * Shrinks a size to a square limit, width first and then height, and returns a size with a zero or
 * negative side unchanged.
 */
#include "core/pictures/picture_fit.h"

namespace merlonia {

FittedPicture fitPicture(double naturalWidth, double naturalHeight, double maxSize) {
    FittedPicture fit{naturalWidth, naturalHeight, false};
    if (naturalWidth <= 0 || naturalHeight <= 0) return fit;
    const double ratio = naturalWidth / naturalHeight;
    if (fit.width > maxSize) {
        fit.stretched = true;
        fit.width = maxSize;
        fit.height = maxSize / ratio;
        // Only a picture taller than wide gets here: 400 x 800 with a limit of 378 becomes 378 x
        // 756, then 189 x 378.
        if (fit.height > maxSize) {
            fit.height = maxSize;
            fit.width = fit.height * ratio;
        }
    } else if (fit.height > maxSize) {
        fit.stretched = true;
        fit.height = maxSize;
        fit.width = fit.height * ratio;
    }
    return fit;
}

} // namespace merlonia
