#pragma once
// Which deck the cards are drawn from: the game's own art, always there and
// the default, or an installed deck the player chose, remembered in the
// settings. A remembered deck that has gone since is quietly our own art
// again. Decks are checked before they are offered (see SvgDeck::check); a
// deck that fails is left out and named once on standard error.
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/decks/deck_catalogue.h"

namespace merlonia {

class FaceStore;
class Preferences;
class QtCardFaces;
class SvgDeck;

class DeckLibrary {
public:
    // The data folders and languages of the desktop unless given: the
    // player's own folder ($XDG_DATA_HOME) first, then $XDG_DATA_DIRS. The
    // chosen deck's pictures are kept in storeFolder between runs, if given
    // (see FaceStore).
    DeckLibrary(QtCardFaces& faces, Preferences& preferences, std::vector<std::filesystem::path> dataFolders = {},
                std::vector<std::string> languages = {}, const std::filesystem::path& storeFolder = {});
    ~DeckLibrary();
    DeckLibrary(const DeckLibrary&) = delete;
    DeckLibrary& operator=(const DeckLibrary&) = delete;

    // At the start: the remembered deck, if it is still installed, read on a
    // worker meanwhile.
    void applyRemembered();

    std::vector<InstalledDeck> installed() const;
    // The decks that pass the check, on worker threads; `done` runs on the
    // caller's thread with them (the caller's object `context` still there).
    void checkInstalled(QObject* context, std::function<void(std::vector<InstalledDeck>)> done) const;
    // Draws from this deck from now on and remembers it; nullopt is our own
    // art. `opened` is the deck already read (by a preview), when it is the
    // one chosen.
    void choose(const std::optional<InstalledDeck>& deck, std::shared_ptr<SvgDeck> opened = nullptr);
    // The remembered deck's id, "" for our own art.
    QString chosen() const;

private:
    QtCardFaces& m_faces;
    Preferences& m_preferences;
    std::vector<std::filesystem::path> m_dataFolders;
    std::vector<std::string> m_languages;
    std::shared_ptr<FaceStore> m_store;
};

// The decks that pass the check, each checked on a worker; a failing one is
// named on standard error, once in the program's life.
std::vector<InstalledDeck> checkedDecks(const std::vector<InstalledDeck>& decks);

} // namespace merlonia
