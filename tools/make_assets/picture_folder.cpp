/*
 * Paints a fixed list of landscapes and writes each one as a picture plus a text file of the same
 * base name. A table pairs each file name with a size, a painter and a story; the file name's
 * extension picks the encoder. One asynchronous job per entry does the painting and both writes,
 * and the caller waits for them all before it reports a combined result. Jobs share no data, which
 * holds only as long as base names differ, since two entries with the same one would write the
 * same story file.
 */
#include "picture_folder.h"

#include "gif_writer.h"
#include "scenes.h"

#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace merlonia::assets {
namespace {

// One picture of the tour, held by value so that a job can keep its own copy.
struct Entry {
    const char* name;  // lowercase letters, then the extension
    int width, height; // varied on purpose: wide, tall, small, large, square
    // Called with width and height on a worker thread, at the same time as the other painters, so
    // a painter must not change shared state.
    std::function<QImage(int, int)> paint;
    std::string story; // ASCII; the game shows the first 1000 bytes
};

// The stories read like a traveller's notes. One holds two paragraphs
// separated by CR LF, one is longer than the game shows, and one picture
// has an empty file: the tour must cope with all three.
const std::string kHarbourStory =
    "We reached the little harbour early in the morning, when the water was still as glass and the "
    "fishing boats were just coming back in. The whole town seemed to hang upside down in the bay."
    "\r\n"
    "Later we climbed up past the church to the top of the village and had coffee on a terrace, "
    "watching the gulls circle the lighthouse at the end of the pier.";

// Kept well past the 1000 bytes the game shows; shortening it below that would lose the test of
// the cut-off.
const std::string kCastleStory =
    "This is the old castle on the hill above the valley, photographed just after sunset on the last "
    "evening of our trip. We had walked up the winding road in the afternoon, and by the time we "
    "reached the top the sky had turned from gold to rose to a deep violet blue. "
    "A few windows were already lit, and the pennant on the tallest tower was flying in the evening "
    "wind. The castle is more than seven hundred years old. According to the guide in the village, "
    "it was built by a count who wanted to watch over the trade road that runs along the river far "
    "below, and for a long time nobody could pass without paying a toll in silver or in salt. "
    "Later it was besieged twice, burnt once, and rebuilt each time a little larger than before. "
    "Today a family still lives in the east wing, and in summer the great hall is used for concerts. "
    "We were lucky: on the evening we were there, a string quartet was rehearsing, and the music "
    "drifted out over the walls while the first stars came out above the hills. "
    "Mist was gathering in the valleys, and the crescent moon hung low in the west. "
    "We stayed until it was almost dark and then walked back down the path by the light of a small "
    "torch, talking about the people who must have climbed the same hill on foot for centuries. "
    "It was one of the most beautiful evenings of the whole journey, and this is the picture I like "
    "best of all the ones I took.";

// Builds a fresh list on each call. The extension must be lowercase gif, jpg or bmp, because the
// writer compares it exactly and treats whatever is neither gif nor jpg as BMP.
std::vector<Entry> entries() {
    return {
        {"sunset.jpg", 800, 450, paintSunsetLake,
         "Sunset over the lake in the mountains. We had rented a cabin on the western shore, and every "
         "evening the sun went down right between the two ridges. On this evening there was not a breath "
         "of wind, so the whole sky lay mirrored in the water. The reeds in front are where the ducks "
         "hid every night."},
        {"hillcastle.gif", 640, 480, paintCastleAtDusk, kCastleStory},
        {"nightsky.jpg", 360, 640, paintNightForest,
         "A clear night far from any town. We lay on a blanket at the edge of the forest and could see the "
         "Milky Way stretching right across the sky. The moon rose over the firs a little before midnight. "
         "This took a long exposure and a very steady hand on the camera."},
        {"beach.gif", 200, 150, paintBeach,
         "Our favourite beach on the island: white sand, warm turquoise water and one lonely palm that "
         "leans out towards the sea. We spent every afternoon here under its shade, reading and swimming "
         "until the sun went down."},
        {"peaks.bmp", 400, 400, paintSnowPeaks, ""},
        {"autumn.bmp", 300, 420, paintAutumnForest,
         "A walk through the beech and maple woods in October. The path was ankle deep in red and golden "
         "leaves, and the low afternoon sun came slanting between the trunks. The air smelled of damp "
         "earth and mushrooms. We did not meet another soul for two hours."},
        {"harbour.jpg", 720, 405, paintHarbour, kHarbourStory},
        {"flowers.gif", 480, 360, paintFlowerField,
         "A meadow in early summer, full of poppies, daisies and buttercups. We stopped the car by the "
         "side of the road because the colours were simply too beautiful to drive past. Big white clouds "
         "drifted over the hills all afternoon."},
    };
}

// Binary mode keeps the CR LF inside a story as it is; text mode on Windows would turn it into CR
// CR LF. An empty story still creates a file, of zero bytes, and replaces an older one.
bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // The stream turns false if the file could not be opened or the write failed.
    return static_cast<bool>(out);
}

} // namespace

bool writePictureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The return value is no use here, as it is also false when the folder already exists; only ec
    // tells a failure.
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    // The pictures are independent and each is seeded on its own, so painting
    // them side by side keeps the build quick without changing a byte.
    std::vector<std::future<bool>> jobs;
    for (const Entry& e : entries()) {
        // Captures copies, because the list from entries() is destroyed when the loop ends, while
        // jobs may still be running. The async policy starts each job at once instead of putting
        // it off until get().
        jobs.push_back(std::async(std::launch::async, [e, folder] {
            const std::string name = e.name;
            // For "hillcastle.gif" the dot is at index 10, so the extension is taken from index 11
            // on.
            const std::string ext = name.substr(name.find('.') + 1);
            const std::string path = (folder / name).string();
            const QImage image = e.paint(e.width, e.height);
            // GIF goes through the project's own writer. For the others the format is named
            // outright, and the quality of 90 matters for the JPEG files.
            bool done = ext == "gif" ? writeGif(image, path)
                                     : image.save(QString::fromStdString(path), ext == "jpg" ? "JPEG" : "BMP", 90);
            // The base name keeps its dot, so "sunset.jpg" gives "sunset." and then "sunset.log".
            // writeText stands before && so the story is written even if the picture failed.
            done = writeText(folder / (name.substr(0, name.find('.') + 1) + "log"), e.story) && done;
            return done;
        }));
    }
    bool ok = true;
    // get() stands before && so that every job is waited for and asked, even after one has failed.
    for (auto& job : jobs) ok = job.get() && ok;
    return ok;
}

} // namespace merlonia::assets
