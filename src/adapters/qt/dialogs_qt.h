/*
 * Shows message and input boxes through Qt, each call returning once the player has answered.
 */
#pragma once
#include "ports/dialogs.h"

class QWidget;

namespace merlonia {

class QtDialogs final : public Dialogs {
public:
    int messageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    // Cancelling returns an empty string, just like accepting an empty text.
    std::string inputBox(const std::string& prompt, const std::string& title, bool masked, int leftTwips,
                         int topTwips) override;
    void beep() override;
};

} // namespace merlonia
