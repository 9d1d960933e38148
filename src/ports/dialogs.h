#pragma once
#include <string>

namespace merlonia {

// Message boxes keep the game's own codes for buttons, icons and answers.
enum class Buttons { Ok = 0, YesNo = 4 };
enum class Icon { None = 0, Information = 64 };
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Message lines are joined with a carriage return, as the game writes them.
inline constexpr char kLineBreak = '\r';

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal; returns 1 (OK), 6 (Yes) or 7 (No). Each '\r' in text is a line break.
    virtual int messageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) = 0;
    // Modal; returns the typed text, "" on Cancel. The position is the box's
    // top-left corner in twips on the screen (negative: centred).
    virtual std::string inputBox(const std::string& prompt, const std::string& title, bool masked, int leftTwips,
                                 int topTwips) = 0;
    virtual void beep() = 0;
};

} // namespace merlonia
