/*
 * Shows a parsed help file as a list of topics beside one open page with its links. openHelp()
 * loads the file and starts with no history; after that, clicks and the Contents button go through
 * showTopic(), which records the page being left, while Back takes pages off that record. Both end
 * in display(), which fills the widgets from m_file and sets the buttons. A current topic of 0
 * stands for no page shown yet.
 */
#include "menu/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

namespace merlonia {

namespace {
constexpr int kTopicRole = Qt::UserRole;

QListWidgetItem* topicItem(const HelpTopic& topic) {
    auto* item = new QListWidgetItem(QString::fromStdString(topic.title));
    // The item carries its topic's number, so following it does not depend on its row or title.
    item->setData(kTopicRole, topic.number);
    return item;
}
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Merlonia Help"));
    resize(640, 440);

    TopicList = new QListWidget(this);
    TopicList->setObjectName(QStringLiteral("TopicList"));
    TopicList->setMaximumWidth(240);
    LbTitle = new QLabel(this);
    LbTitle->setObjectName(QStringLiteral("LbTitle"));
    // Titles come from the help file; as plain text, a "<" in one shows as written instead of
    // starting markup.
    LbTitle->setTextFormat(Qt::PlainText);
    LbTitle->setWordWrap(true);
    QFont titleFont = LbTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    LbTitle->setFont(titleFont);
    TxtTopic = new QPlainTextEdit(this);
    TxtTopic->setObjectName(QStringLiteral("TxtTopic"));
    TxtTopic->setReadOnly(true);
    auto* seeLabel = new QLabel(QStringLiteral("See also:"), this);
    SeeList = new QListWidget(this);
    SeeList->setObjectName(QStringLiteral("SeeList"));
    SeeList->setMaximumHeight(90);
    CmdContents = new QPushButton(QStringLiteral("&Contents"), this);
    CmdContents->setObjectName(QStringLiteral("CmdContents"));
    CmdBack = new QPushButton(QStringLiteral("&Back"), this);
    CmdBack->setObjectName(QStringLiteral("CmdBack"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdContents);
    buttons->addWidget(CmdBack);
    buttons->addStretch();
    auto* page = new QVBoxLayout;
    page->addWidget(LbTitle);
    page->addWidget(TxtTopic, 1);
    page->addWidget(seeLabel);
    page->addWidget(SeeList);
    auto* body = new QHBoxLayout;
    body->addWidget(TopicList);
    body->addLayout(page, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(buttons);
    outer->addLayout(body, 1);

    const auto follow = [this](QListWidgetItem* item) {
        if (item) showTopic(item->data(kTopicRole).toInt());
    };
    // One click can arrive as both a click and an activation; in TopicList the second finds its
    // topic already current, and showTopic() drops it.
    connect(TopicList, &QListWidget::itemActivated, this, follow);
    connect(TopicList, &QListWidget::itemClicked, this, follow);
    connect(SeeList, &QListWidget::itemActivated, this, follow);
    connect(SeeList, &QListWidget::itemClicked, this, follow);
    connect(CmdBack, &QPushButton::clicked, this, [this] { goBack(); });
    connect(CmdContents, &QPushButton::clicked, this, [this] { goToContents(); });
}

void HelpWindow::openHelp(const std::string& file, int topic) {
    m_file = readHelpFile(file);
    m_history.clear();
    // Forgetting the old page matters when the window is reused: its number may mean another topic
    // in the new file.
    m_current = 0;
    TopicList->clear();
    if (m_file.status != HelpStatus::Ok) {
        showFailure(file);
    } else {
        for (const auto& entry : m_file.topics) TopicList->addItem(topicItem(entry));
        // An unknown topic number falls back to the first topic, which needs an Ok file to hold at
        // least one.
        display(m_file.find(topic) ? topic : m_file.topics.front().number);
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::showFailure(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    LbTitle->setText(QString::fromStdString("The help file " + name + " could not be opened."));
    TxtTopic->setPlainText(QString::fromStdString(m_file.problem));
    SeeList->clear();
    CmdBack->setEnabled(false);
    CmdContents->setEnabled(false);
}

void HelpWindow::showTopic(int number) {
    if (!m_file.find(number) || number == m_current) return;
    if (m_current != 0) m_history.push_back(m_current);
    display(number);
}

void HelpWindow::goBack() {
    if (m_history.empty()) return;
    const int previous = m_history.back();
    // The page is taken off before display() runs, because display() enables Back by what is left.
    // Going through showTopic() instead would record the page being left, and Back would swing
    // between two pages. With history 1, 3 and page 5 open, Back shows 3 and leaves 1.
    m_history.pop_back();
    display(previous);
}

void HelpWindow::goToContents() {
    // The first topic in the file serves as the contents page; showTopic() records the jump, so
    // Back undoes it.
    if (!m_file.topics.empty()) showTopic(m_file.topics.front().number);
}

void HelpWindow::display(int number) {
    const HelpTopic* topic = m_file.find(number);
    if (!topic) return;
    m_current = number;
    LbTitle->setText(QString::fromStdString(topic->title));
    QString text;
    for (const auto& paragraph : topic->paragraphs) {
        if (!text.isEmpty()) text += QStringLiteral("\n\n");
        text += QString::fromStdString(paragraph);
    }
    TxtTopic->setPlainText(text);
    SeeList->clear();
    // find() is used without a null check because parsing accepts a file only when every link
    // leads to a topic.
    for (const int link : topic->links) SeeList->addItem(topicItem(*m_file.find(link)));
    for (int row = 0; row < TopicList->count(); ++row) {
        if (TopicList->item(row)->data(kTopicRole).toInt() == number) {
            const QSignalBlocker quiet(TopicList);
            TopicList->setCurrentRow(row);
        }
    }
    CmdBack->setEnabled(!m_history.empty());
    CmdContents->setEnabled(number != m_file.topics.front().number);
}

} // namespace merlonia
