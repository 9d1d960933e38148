#pragma once
// Qt ends the program by abort() with its own text when the window system
// does not answer (no DISPLAY, a display that is gone). The player reads the
// program's own words instead, and the exit status is 1.
namespace merlonia {

class NoDisplayWatch {
public:
    // Watches Qt's messages from here until started(): the messages of a
    // start that goes well are passed on then, as Qt would have printed them.
    NoDisplayWatch();
    ~NoDisplayWatch();
    NoDisplayWatch(const NoDisplayWatch&) = delete;
    NoDisplayWatch& operator=(const NoDisplayWatch&) = delete;
    // The application has its window system.
    void started();
};

} // namespace merlonia
