// What the player waits for in the picture tour: a step to a large photo,
// and the picture list of a small and a very large picture folder.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "adapters/qt/pictures.h"
#include "bench_ports.h"
#include "core/files/files.h"
#include "core/game/shared_state.h"
#include "ui/tour/zephtour.h"

namespace {

using namespace merlonia;
namespace fs = std::filesystem;

// A program folder of its own, removed at the end.
struct BenchFolder {
    fs::path root;
    explicit BenchFolder(const std::string& name)
        : root(fs::temp_directory_path() / ("merlonia_bench_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root / "images");
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path images() const { return root / "images"; }
};

// A photo-like JPEG: smooth gradients with fine noise, so that it neither
// compresses to nothing nor decodes unusually fast.
void writePhoto(const fs::path& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = static_cast<int>(noise.bounded(24));
            line[x] = qRgb((x * 255 / width + n) & 0xff, (y * 255 / height + n) & 0xff, ((x + y) / 16 + n) & 0xff);
        }
    }
    image.save(QString::fromStdString(path.string()), "JPEG", 90);
}

// Next, from one 4000 x 3000 photo to another, shown and painted. With
// `moment` the player looks at each picture for a moment first, as anyone
// does (a slide show waits 8 s); without, Next follows Next at once.
void tourSteps(benchmark::State& run, bool moment) {
    BenchFolder folder("tour");
    writePhoto(folder.images() / "big1.jpg", 4000, 3000);
    fs::copy_file(folder.images() / "big1.jpg", folder.images() / "big2.jpg");
    fs::copy_file(folder.images() / "big1.jpg", folder.images() / "big3.jpg");
    bench::RealPorts real;
    bench::NoPrinter printer;
    SharedState state;
    Zephtour tour(state, real.ports, printer, folder.root.string());
    tour.load();
    bench::showAndSettle(tour);
    for (auto _ : run) {
        if (moment) {
            run.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            run.ResumeTiming();
        }
        tour.CmdNext_Click();
        QApplication::processEvents();
    }
    run.counters["photo_MB"] = static_cast<double>(fs::file_size(folder.images() / "big1.jpg")) / 1e6;
}
void BM_TourStepLargeJpeg(benchmark::State& run) { tourSteps(run, false); }
void BM_TourStepLargeJpegAfterAMoment(benchmark::State& run) { tourSteps(run, true); }
BENCHMARK(BM_TourStepLargeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TourStepLargeJpegAfterAMoment)->Unit(benchmark::kMillisecond)->Iterations(20);

// The decoding alone, at the size the tour shows it.
void BM_DecodeLargeJpegAtShownSize(benchmark::State& run) {
    BenchFolder folder("decode");
    writePhoto(folder.images() / "big.jpg", 4000, 3000);
    const std::string path = (folder.images() / "big.jpg").string();
    for (auto _ : run) {
        Picture picture = loadPicture(path, 378);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_DecodeLargeJpegAtShownSize)->Unit(benchmark::kMillisecond);

// Reading and sorting the picture list; names in mixed case and kinds, as a
// player's own folder would hold them.
void BM_PictureList(benchmark::State& run) {
    BenchFolder folder("list");
    const int count = static_cast<int>(run.range(0));
    const char* const kinds[] = {".jpg", ".GIF", ".Bmp", ".JPG"};
    QRandomGenerator names(11);
    for (int i = 0; i < count; ++i) {
        std::string name;
        for (int c = 0; c < 10; ++c) {
            const auto letter = static_cast<char>('a' + names.bounded(26));
            name += names.bounded(2) ? letter : static_cast<char>(letter - 'a' + 'A');
        }
        std::ofstream(folder.images() / (name + std::to_string(i) + kinds[i % 4]));
    }
    for (auto _ : run) {
        auto list = listPictures(folder.images());
        benchmark::DoNotOptimize(list);
    }
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK(BM_PictureList)->Arg(8)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return merlonia::bench::runWindowBenchmarks(argc, argv); }
