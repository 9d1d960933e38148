/*
 * Finds the installed decks, tests them on worker threads and hands the chosen one to the card
 * faces. At the start the remembered id is looked up among the installed decks; later, choose()
 * switches the faces and writes the id to the preferences in one step. An SvgDeck is shared, so
 * the faces and a worker reading it ahead can hold the same one. Where there is a store, the deck
 * gets it before the faces get the deck.
 */
#include "adapters/qt/deck_library.h"

#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent>
#include <cstdio>
#include <set>

#include "adapters/qt/card_faces_qt.h"
#include "adapters/qt/face_store.h"
#include "adapters/qt/preferences.h"
#include "adapters/qt/svg_deck.h"

namespace merlonia {

namespace {

std::vector<std::filesystem::path> desktopDataFolders() {
    std::vector<std::filesystem::path> folders;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.emplace_back(folder.toStdString());
    return folders;
}

// "de-DE" as an index file writes it: "de_DE".
std::vector<std::string> desktopLanguages() {
    std::vector<std::string> languages;
    for (QString language : QLocale().uiLanguages()) languages.push_back(language.replace('-', '_').toStdString());
    return languages;
}

// Can run on several workers at once, when two checks overlap, so the lock guards the set.
// insert() tells whether the id is new; a second deck with the same id stays unnamed.
void nameOnce(const InstalledDeck& deck) {
    static QMutex guard;
    static std::set<std::string> named;
    const QMutexLocker lock(&guard);
    if (!named.insert(deck.id).second) return;
    std::fprintf(stderr, "merlonia: the card deck \"%s\" (%s) does not draw and is not offered\n", deck.name.c_str(),
                 deck.svg.string().c_str());
}

} // namespace

// An empty list stands for the desktop's own, so a caller cannot ask for no folders at all.
// Without a store folder m_store stays null, which each use tests.
DeckLibrary::DeckLibrary(QtCardFaces& faces, Preferences& preferences, std::vector<std::filesystem::path> dataFolders,
                         std::vector<std::string> languages, const std::filesystem::path& storeFolder)
    : m_faces(faces), m_preferences(preferences),
      m_dataFolders(dataFolders.empty() ? desktopDataFolders() : std::move(dataFolders)),
      m_languages(languages.empty() ? desktopLanguages() : std::move(languages)),
      m_store(storeFolder.empty() ? nullptr : std::make_shared<FaceStore>(storeFolder)) {}

DeckLibrary::~DeckLibrary() = default;

std::vector<InstalledDeck> DeckLibrary::installed() const { return findDecks(m_dataFolders, m_languages); }

// When no installed deck has the remembered id, the faces and the preference stay as they are, so
// the deck is found again at a later start if it comes back.
void DeckLibrary::applyRemembered() {
    const QString id = chosen();
    if (id.isEmpty()) return;
    for (const InstalledDeck& deck : installed()) {
        // Checked when it was chosen; read by the time the first card is
        // drawn, a message screen later.
        if (QString::fromStdString(deck.id) == id) {
            auto svg = std::make_shared<SvgDeck>(deck);
            if (m_store) svg->keepIn(m_store);
            m_faces.setDeck(svg);
            // The lambda holds its own reference: the deck outlives the reading even if another is
            // chosen meanwhile.
            QThreadPool::globalInstance()->start([svg] { svg->readAhead(); });
            return;
        }
    }
}

// The context is both the watcher's parent and the receiver, so done is not called once it is
// gone. The decks are listed on the caller's thread and captured by value, so the worker does not
// touch this library.
void DeckLibrary::checkInstalled(QObject* context, std::function<void(std::vector<InstalledDeck>)> done) const {
    auto* watcher = new QFutureWatcher<std::vector<InstalledDeck>>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        done(watcher->result());
        watcher->deleteLater();
    });
    // Set after the connection, so that a check that ends at once is still reported.
    watcher->setFuture(QtConcurrent::run([decks = installed()] { return checkedDecks(decks); }));
}

// The opened deck is used only if its info equals the chosen one: with A previewed and B chosen, B
// is opened afresh. With nullopt it is ignored, the faces get null and an empty id is saved.
void DeckLibrary::choose(const std::optional<InstalledDeck>& deck, std::shared_ptr<SvgDeck> opened) {
    if (deck && (!opened || opened->info() != *deck)) opened = std::make_shared<SvgDeck>(*deck);
    if (deck && m_store) opened->keepIn(m_store);
    m_faces.setDeck(deck ? std::move(opened) : nullptr);
    m_preferences.setDeck(deck ? QString::fromStdString(deck->id) : QString());
}

QString DeckLibrary::chosen() const { return m_preferences.deck(); }

// The results keep the order of the input, so passed[i] belongs to decks[i]: true, false, true
// offers decks 0 and 2 and names deck 1. Blocks until the last deck is checked.
std::vector<InstalledDeck> checkedDecks(const std::vector<InstalledDeck>& decks) {
    const QList<bool> passed =
        QtConcurrent::blockingMapped(QList<InstalledDeck>(decks.begin(), decks.end()), [](const InstalledDeck& deck) {
            SvgDeck svg(deck);
            return svg.check();
        });
    std::vector<InstalledDeck> offered;
    for (qsizetype i = 0; i < passed.size(); ++i) {
        const InstalledDeck& deck = decks[static_cast<std::size_t>(i)];
        if (passed[i]) offered.push_back(deck);
        else nameOnce(deck);
    }
    return offered;
}

} // namespace merlonia
