/*
 * Shows one topic of a parsed help file at a time, beside a list of all topics and above a list of
 * the topic's own links. openHelp reads the file and resets the history, then display fills the
 * page, or showFailure does when the file cannot be used. Clicks and the Contents button go
 * through showTopic, which records the topic being left; goBack takes topics off that record and
 * calls display directly. Topics are known by number throughout, and m_current is 0 while none is
 * shown.
 */
#include "ui/menu/help_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <filesystem>

#include "kit/place_over.h"
#include "kit/translated.h"
#include "kit/window_scale.h"

namespace merlonia {

namespace {
constexpr int kTopicRole = Qt::UserRole;

QListWidgetItem* topicItem(const HelpTopic& topic) {
    auto* item = new QListWidgetItem(translated("Help", topic.title));
    // The row carries the topic's number, so clicks and the search in display do not depend on the
    // translated title.
    item->setData(kTopicRole, topic.number);
    return item;
}

constexpr int kWidth = 640;
constexpr int kHeight = 440;
constexpr double kTitleScale = 1.4;

// A list as tall as its rows, which never scrolls on its own.
void fitHeightToRows(QListWidget* list) {
    // With no rows only the frame is left. SeeList has no frame, so three rows of 18 pixels make
    // it 54 high.
    int height = 2 * list->frameWidth();
    for (int row = 0; row < list->count(); ++row) height += list->sizeHintForRow(row);
    list->setFixedHeight(height);
}
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Merlonia Help"));

    TopicList = new QListWidget(this);
    TopicList->setObjectName(QStringLiteral("TopicList"));
    TopicList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LbTitle = new QLabel(this);
    LbTitle->setObjectName(QStringLiteral("LbTitle"));
    LbTitle->setTextFormat(Qt::PlainText);
    LbTitle->setWordWrap(true);
    // Needs LbTitle, which gets a font of its own here. m_factor starts at 0, so the first real
    // factor is applied.
    followScale();

    // The page reads top to bottom: the text, then its links right under it.
    Page = new QScrollArea(this);
    Page->setObjectName(QStringLiteral("Page"));
    // The sheet takes the width of the view, so the text wraps instead of running out of sight.
    Page->setWidgetResizable(true);
    Page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sheet = new QWidget;
    sheet->setBackgroundRole(QPalette::Base);
    sheet->setAutoFillBackground(true);
    TxtTopic = new QLabel(sheet);
    TxtTopic->setObjectName(QStringLiteral("TxtTopic"));
    TxtTopic->setTextFormat(Qt::PlainText);
    TxtTopic->setWordWrap(true);
    TxtTopic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TxtTopic->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LbSeeAlso = new QLabel(QCoreApplication::translate("HelpWindow", "See also:"), sheet);
    LbSeeAlso->setObjectName(QStringLiteral("LbSeeAlso"));
    SeeList = new QListWidget(sheet);
    SeeList->setObjectName(QStringLiteral("SeeList"));
    SeeList->setFrameShape(QFrame::NoFrame);
    SeeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SeeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette links = SeeList->palette();
    links.setColor(QPalette::Text, links.color(QPalette::Link));
    SeeList->setPalette(links);
    SeeList->setCursor(Qt::PointingHandCursor);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(TxtTopic);
    sheetLayout->addSpacing(4);
    sheetLayout->addWidget(LbSeeAlso);
    sheetLayout->addWidget(SeeList);
    // Takes up the spare height, which keeps the links directly under a short text.
    sheetLayout->addStretch(1);
    Page->setWidget(sheet);

    CmdContents = new QPushButton(QCoreApplication::translate("HelpWindow", "&Contents"), this);
    CmdContents->setObjectName(QStringLiteral("CmdContents"));
    CmdBack = new QPushButton(QCoreApplication::translate("HelpWindow", "&Back"), this);
    CmdBack->setObjectName(QStringLiteral("CmdBack"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdContents);
    buttons->addWidget(CmdBack);
    buttons->addStretch();
    auto* page = new QVBoxLayout;
    page->addWidget(LbTitle);
    page->addWidget(Page, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(TopicList);
    body->addLayout(page, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(buttons);
    outer->addLayout(body, 1);

    // Both lists share this handler for click and activation, and where one click raises both
    // signals the second ends in showTopic, as the topic is already current. The number is read
    // before the call because display clears SeeList and deletes its items.
    const auto follow = [this](QListWidgetItem* item) {
        if (item) showTopic(item->data(kTopicRole).toInt());
    };
    connect(TopicList, &QListWidget::itemActivated, this, follow);
    connect(TopicList, &QListWidget::itemClicked, this, follow);
    connect(SeeList, &QListWidget::itemActivated, this, follow);
    connect(SeeList, &QListWidget::itemClicked, this, follow);
    connect(CmdBack, &QPushButton::clicked, this, [this] { goBack(); });
    connect(CmdContents, &QPushButton::clicked, this, [this] { goToContents(); });
}

void HelpWindow::openHelp(const std::string& file, int topic) {
    m_file = readHelpFile(file);
    // The recorded numbers belong to the file read before, so they must not outlive it.
    m_history.clear();
    m_current = 0;
    TopicList->clear();
    if (m_file.status != HelpStatus::Ok) {
        showFailure(file);
    } else {
        for (const auto& entry : m_file.topics) TopicList->addItem(topicItem(entry));
        // Relies on a file with status Ok having at least one topic.
        display(m_file.find(topic) ? topic : m_file.topics.front().number);
    }
    // An open help window stays where the player put it, and at its size.
    if (!isVisible()) followScale();
    // Comes after followScale because the measures depend on the font, and before the window is
    // placed so that its layout is settled.
    fitListsToContent();
    if (!isVisible()) merlonia::placeOverActiveWindow(this);
    show();
    raise();
    activateWindow();
}

// The help is no window of the game's layout, but its text is read beside
// them: it opens at their factor.
void HelpWindow::followScale() {
    const double factor = WindowScale::instance().factor();
    if (factor == m_factor) return;
    m_factor = factor;
    // Starts from the application's font rather than the window's own, so factors do not pile up:
    // going from 1 to 1.5 and back gives the first size again.
    setFont(scaledFont(QApplication::font(), factor));
    QFont titleFont = scaledFont(QApplication::font(), factor * kTitleScale);
    titleFont.setBold(true);
    LbTitle->setFont(titleFont);
    // A factor of 2 asks for 1280 x 880; on a screen with 1366 x 728 free the window becomes 1280
    // x 728.
    QSize size = QSize(kWidth, kHeight) * factor;
    if (const QScreen* shownOn = screen()) size = size.boundedTo(shownOn->availableGeometry().size());
    resize(size);
}

void HelpWindow::fitListsToContent() {
    const int scrollBar = TopicList->verticalScrollBar()->sizeHint().width();
    // Room for the scroll bar is set aside even when none shows, so a long list does not cut its
    // titles, which cannot be scrolled sideways.
    TopicList->setFixedWidth(TopicList->sizeHintForColumn(0) + 2 * TopicList->frameWidth() + scrollBar);
    // display measured these rows before followScale may have changed the font, so they are
    // measured again.
    fitHeightToRows(SeeList);
}

void HelpWindow::showFailure(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    LbTitle->setText(QCoreApplication::translate("HelpWindow", "The help file %1 could not be opened.")
                         .arg(QString::fromStdString(name)));
    TxtTopic->setText(QString::fromStdString(m_file.problem));
    SeeList->clear();
    LbSeeAlso->hide();
    SeeList->hide();
    // With no topics loaded there is nowhere for either button to go.
    CmdBack->setEnabled(false);
    CmdContents->setEnabled(false);
}

void HelpWindow::showTopic(int number) {
    // An unknown number or the topic already shown changes nothing, so repeated clicks leave no
    // duplicates in the history.
    if (!m_file.find(number) || number == m_current) return;
    if (m_current != 0) m_history.push_back(m_current);
    display(number);
}

void HelpWindow::goBack() {
    if (m_history.empty()) return;
    const int previous = m_history.back();
    // Removed before display, which sets the Back button from what remains. After topics 1, 5 and
    // 8 the history is 1, 5; going back shows 5 and leaves 1. Calling showTopic here would record
    // 8 again.
    m_history.pop_back();
    display(previous);
}

void HelpWindow::goToContents() {
    // Goes through showTopic, so Back returns to the topic left behind.
    if (!m_file.topics.empty()) showTopic(m_file.topics.front().number);
}

void HelpWindow::display(int number) {
    const HelpTopic* topic = m_file.find(number);
    if (!topic) return;
    m_current = number;
    // The first topic in the file counts as the contents page.
    const bool contents = number == m_file.topics.front().number;
    // The help file is English; its titles and paragraphs read in the
    // player's language where the catalogue has them (help_texts.cpp).
    LbTitle->setText(translated("Help", topic->title));
    QString text;
    for (const auto& paragraph : topic->paragraphs) {
        if (!text.isEmpty()) text += QStringLiteral("\n\n");
        text += translated("Help", paragraph);
    }
    TxtTopic->setText(text);
    SeeList->clear();
    for (const int link : topic->links) SeeList->addItem(topicItem(*m_file.find(link)));
    // The contents' own text ends by asking for a topic: its links follow it
    // as the answer, not as "See also".
    LbSeeAlso->setVisible(!contents && SeeList->count() > 0);
    SeeList->setVisible(SeeList->count() > 0);
    fitHeightToRows(SeeList);
    // Otherwise a new topic would open as far down as the last one was scrolled.
    Page->verticalScrollBar()->setValue(0);
    for (int row = 0; row < TopicList->count(); ++row) {
        if (TopicList->item(row)->data(kTopicRole).toInt() == number) {
            // Marks the row also when the topic was reached by a link or by Back, without the
            // list's signals reporting it as a choice.
            const QSignalBlocker quiet(TopicList);
            TopicList->setCurrentRow(row);
        }
    }
    CmdBack->setEnabled(!m_history.empty());
    CmdContents->setEnabled(!contents);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // As a desktop's help viewer: Escape closes it, wherever the focus is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closing hides the window, so the next openHelp takes the current factor and places it
        // afresh.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace merlonia
