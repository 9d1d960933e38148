/*
 * Lets the player pick a card deck from a list, with a small preview, and hands the choice to the
 * library. The list starts with the program's own cards and a placeholder; the library's check
 * later calls list(), which puts the installed decks in the placeholder's position. Each change of
 * row draws the preview again and keeps the deck it loaded, and accept() passes that same deck on.
 * Row 0 therefore stands for no installed deck, and row n for the deck at n - 1.
 */
#include "ui/decks/deck_chooser.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "adapters/qt/card_faces_qt.h"
#include "adapters/qt/deck_library.h"
#include "adapters/qt/svg_deck.h"
#include "kit/retained_surface.h"

namespace merlonia {

namespace {

constexpr int kPreviewGap = 8;
// An Ace, a King and the back: what tells one deck from another.
constexpr int kPreviewCards[] = {3, 4 * 12 + 2, -1};
const QColor kPreviewGround(11, 93, 30);

} // namespace

// The order matters: the preview label and the connection must exist before row 0 is selected, so
// that the first preview is drawn, and both rows must be there before the check can answer.
DeckChooser::DeckChooser(DeckLibrary& library, QWidget* parent) : QDialog(parent), m_library(library) {
    setObjectName(QStringLiteral("DeckChooser"));
    setWindowTitle(QCoreApplication::translate("DeckChooser", "Card Deck"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("LstDecks"));
    m_list->setAccessibleName(QCoreApplication::translate("DeckChooser", "Card decks"));
    m_list->addItem(QCoreApplication::translate("DeckChooser", "Merlonia's own cards"));
    m_list->addItem(QCoreApplication::translate("DeckChooser", "Looking at the installed decks..."));
    // Without flags the placeholder can be neither selected nor enabled, so the player cannot
    // choose it.
    m_list->item(1)->setFlags(Qt::NoItemFlags);
    layout->addWidget(m_list);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("PicPreview"));
    m_preview->setAccessibleName(QCoreApplication::translate("DeckChooser", "Preview of the deck"));
    m_preview->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_preview);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &DeckChooser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DeckChooser::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showPreview(); });
    m_list->setCurrentRow(0);
    m_library.checkInstalled(this, [this](std::vector<InstalledDeck> decks) { list(std::move(decks)); });
}

// Runs when the check has its answer. The decks and m_listed are set before any row is selected,
// because selecting one calls showPreview(), which reads both.
void DeckChooser::list(std::vector<InstalledDeck> decks) {
    m_offered = std::move(decks);
    m_listed = true;
    // takeItem() hands the item over to the caller, so it must be deleted here. With it gone, the
    // decks' rows begin at 1.
    delete m_list->takeItem(1);
    const QString chosen = m_library.chosen();
    for (const InstalledDeck& deck : m_offered) {
        m_list->addItem(QString::fromStdString(deck.name));
        // Selects the deck in use. If none of the ids matches, the current row stays as it is.
        if (QString::fromStdString(deck.id) == chosen) m_list->setCurrentRow(m_list->count() - 1);
    }
}

// Nothing for row 0, for no row at all (-1) and before the decks are listed. Otherwise row 3 gives
// m_offered[2].
std::optional<InstalledDeck> DeckChooser::selected() const {
    const int row = m_list->currentRow();
    if (row <= 0 || !m_listed || row > static_cast<int>(m_offered.size())) return std::nullopt;
    return m_offered[static_cast<std::size_t>(row - 1)];
}

void DeckChooser::showPreview() {
    // Faces of its own: the game's kept pictures stay as they are.
    QtCardFaces faces;
    const std::optional<InstalledDeck> deck = selected();
    // Null for the program's own cards. Kept as a member so that accept() can hand over the deck
    // already loaded.
    m_previewed = deck ? std::make_shared<SvgDeck>(*deck) : nullptr;
    faces.setDeck(m_previewed);
    // Three cards side by side with a gap between each two, so two gaps.
    const QSize size(3 * kCardWidth + 2 * kPreviewGap, kCardHeight);
    RetainedSurface surface(m_preview, size, kPreviewGround);
    // The preview keeps the cards' plain size whatever the window factor is.
    surface.setScale(1.0);
    int x = 0;
    for (const int card : kPreviewCards) {
        // A negative entry in kPreviewCards stands for the back and is never used as a card
        // number.
        faces.cdtDraw(surface, x, 0, card < 0 ? 54 : card, card < 0 ? kModeBack : kModeFace, kLightCyan);
        x += kCardWidth + kPreviewGap;
    }
    QPixmap picture = QPixmap::fromImage(surface.image());
    picture.setDevicePixelRatio(surface.image().devicePixelRatio());
    m_preview->setPixmap(picture);
}

void DeckChooser::accept() {
    // Both arguments describe the same row, since every change of row renews m_previewed. For the
    // program's own cards both are empty. Cancel does not come through here, so it leaves the
    // choice alone.
    m_library.choose(selected(), m_previewed);
    QDialog::accept();
}

// The action belongs to the window and keeps a reference to the library, which must therefore live
// as long as the window can trigger it.
void addDeckMenuEntry(QWidget* window, DeckLibrary& library) {
    auto* action = new QAction(QCoreApplication::translate("DeckChooser", "Card Deck\u2026"), window);
    action->setObjectName(QStringLiteral("ActCardDeck"));
    QObject::connect(action, &QAction::triggered, window, [window, &library] {
        // On the heap because open() returns at once, while the dialog is still up; it deletes
        // itself when closed.
        auto* chooser = new DeckChooser(library, window);
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->open();
    });
    window->addAction(action);
    // Makes a right click on the window show its actions as the menu.
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace merlonia
