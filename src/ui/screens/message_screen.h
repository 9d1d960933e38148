#pragma once
// The message screen shown before every deal: a random picture of the game's
// folder with a short message in front, for about five seconds.
#include <functional>
#include <string>

#include "kit/form.h"

class QLabel;

namespace merlonia {

class Timer;

inline constexpr int kZephmessWidth = 392;
inline constexpr int kZephmessHeight = 399;

class Zephmess : public Form {
    Q_OBJECT
public:
    Zephmess(Ports& ports, std::string programFolder);

    void setMessage(const std::string& message);
    // The screen has gone: the game window comes back.
    std::function<void()> onUnloaded;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Rescaled() override;
    void Form_Unload() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showPicture();

    QLabel* Image1 = nullptr;
    QLabel* LbMessage = nullptr;

    // The screen's own time: it closes when this runs out.
    Timer* m_shown = nullptr;

    std::string m_programFolder;
};

} // namespace merlonia
