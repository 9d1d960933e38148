#pragma once
// The picture tour: the game's pictures one at a time, each with its
// information text, stepped by hand or by a slide show, and printed on
// request.
#include <QSizeF>
#include <functional>
#include <string>
#include <vector>

#include "kit/form.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace merlonia {

class Printer;
struct SharedState;

class Zephtour : public Form {
    Q_OBJECT
public:
    Zephtour(SharedState& state, Ports& ports, Printer& printer, std::string programFolder);

    // The start menu is enabled again and activated.
    std::function<void()> onUnloaded;

    void CmdNext_Click();
    void CmdPrevious_Click();
    void CmdSlide_Click();
    void Cmd_Exit_Click();
    void CmdPrintPic_Click();
    void Timer1_Timer();

    // The picture on show, by its file name ("" before the first).
    const std::string& pictureName() const { return strPictureName; }
    // Label1's text exactly as read, line breaks as in the file.
    std::string infoText() const { return m_infoText; }
    // The picture list read at load.
    const std::vector<std::string>& pictures() const { return m_pictures; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_Rescaled() override;

private:
    void subReadPictureInfo();
    void showPicture(int index);
    // Image1 fitted and placed for the picture's natural size.
    void placeImage();
    // The largest side a picture is decoded at: as shown on this screen.
    int decodedSide() const;
    void setBrowsingEnabled(bool enabled);

    QLabel* Label1 = nullptr;
    // Label1's place: it scrolls a text too long for it.
    QScrollArea* Label1Area = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* CmdPrevious = nullptr;
    QPushButton* CmdNext = nullptr;
    QPushButton* CmdSlide = nullptr;
    QPushButton* Cmd_Exit = nullptr;
    QPushButton* CmdPrintPic = nullptr;
    Timer* Timer1 = nullptr;

    // The window's own variables.
    std::string strImagePath;
    int intFileCount = 0;
    std::string strPictureName;
    std::string strInfoFile;

    SharedState& m_state;
    Printer& m_printer;
    std::string m_programFolder;
    std::vector<std::string> m_pictures;
    std::string m_infoText;
    bool m_opened = false;   // the opening's activation has run
    QSizeF m_naturalSize;    // of the picture on show
    std::string m_shownPath; // the picture on show, when it decoded
};

} // namespace merlonia
