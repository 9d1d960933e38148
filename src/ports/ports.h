#pragma once
// Everything that touches the outside world, handed to every window. main()
// fills it with the real adapters, a test with fakes.
namespace merlonia {

class CardFaces;
class Dialogs;
class Pictures;
class ProgramEnd;
class RandomPort;
class Sound;
class TimePort;

struct Ports {
    TimePort& time;
    Sound& sound;
    Dialogs& dialogs;
    ProgramEnd& programEnd;
    RandomPort& random;
    CardFaces& cards;
    Pictures& pictures;
};

} // namespace merlonia
