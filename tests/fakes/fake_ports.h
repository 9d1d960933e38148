#pragma once
// Fakes of the ports that record what the program did and answer from a
// script the test sets up. Pictures are the one real port here: the tests
// write real picture files, and the decoding is what they show.
#include <cstdint>
#include <string>
#include <vector>

#include "adapters/qt/pictures_qt.h"
#include "fakes/core_fakes.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_time.h"
#include "ports/card_faces.h"
#include "ports/ports.h"

namespace merlonia::testing {

struct CardDraw {
    std::int32_t x, y, card, mode;
    std::uint32_t colour;
    const RetainedSurface* surface;
};

// Records every draw and paints a plain rectangle, so what lands on a surface
// can be checked too.
class FakeCardFaces final : public CardFaces {
public:
    std::int32_t cdtInit(std::int32_t& width, std::int32_t& height) override;
    void cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y, std::int32_t card, std::int32_t mode,
                 std::uint32_t colour) override;
    void cdtTerm() override { ++terms; }
    CardArea faceArea(std::int32_t) override { return area; }
    std::vector<CardDraw> draws;
    // Where the cards show in their box, as a deck of other proportions
    // draws them; the table shows round them.
    CardArea area;
    int inits = 0;
    int terms = 0;
    std::int32_t initResult = 1;
};

struct FakePorts {
    FakeTime time;
    FakeSound sound{time};
    FakeDialogs dialogs;
    FakeProgramEnd programEnd;
    FakeRandom random;
    FakeCardFaces cards;
    QtPictures pictures;
    Ports ports{time, sound, dialogs, programEnd, random, cards, pictures};
};

} // namespace merlonia::testing
