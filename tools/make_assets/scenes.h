#pragma once
// The landscapes of the picture tour, painted procedurally at the given size.
#include <QImage>

namespace merlonia::assets {

QImage paintSunsetLake(int w, int h);   // sunset over mountains, mirrored in a lake
QImage paintCastleAtDusk(int w, int h); // a castle on a hill against the evening sky
QImage paintNightForest(int w, int h);  // moon, stars and the Milky Way over firs
QImage paintBeach(int w, int h);        // surf, sand and a palm
QImage paintSnowPeaks(int w, int h);    // snowy peaks above a fir forest
QImage paintAutumnForest(int w, int h); // a leafy path through an autumn wood
QImage paintHarbour(int w, int h);      // a little harbour town with boats
QImage paintFlowerField(int w, int h);  // a meadow of flowers under summer clouds

} // namespace merlonia::assets
