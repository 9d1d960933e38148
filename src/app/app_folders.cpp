#include "app/app_folders.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <system_error>

#include "core/about/app_identity.h"
#include "core/files/file_messages.h"
#include "core/files/files.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"

namespace merlonia {

FolderChoice locateFolders() {
    const fs::path exe = programFolder();
    // Relative first, so that a copy installed under another prefix (a
    // package's staging tree, a test's temporary prefix) finds its own data.
    std::vector<fs::path> installed{(exe / MERLONIA_DATA_FROM_BIN).lexically_normal(),
                                    fs::path(MERLONIA_INSTALLED_DATA)};
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    const fs::path user = fs::path(QDir::cleanPath(base).toStdString()) / "merlonia";
    // Where the player's files go when the game itself is installed in the
    // user's data folder (cmake --install --prefix ~/.local).
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    const fs::path apart = fs::path(QDir::cleanPath(state).toStdString()) / "merlonia";
    return chooseFolders(exe, installed, user, mayKeepFilesIn, apart);
}

void prepareWritableFolder(FolderChoice& choice, Dialogs& dialogs) {
    if (!choice.userFolder) return;
    if (const std::string refused = foreignFolderLinkText(choice.folders.writable); !refused.empty()) {
        std::string temporary = (fs::temp_directory_path() / "merlonia-XXXXXX").string();
        // mkdtemp makes it 0700: nobody else sees this run's files either.
        // Should it fail, the name stays one of no folder, and every save
        // says it could not be made.
        if (::mkdtemp(temporary.data()) == nullptr) temporary += "-not-made";
        choice.folders.writable = temporary;
        dialogs.messageBox(refused + kLineBreak +
                               translate("Files", "Your high scores and your password last for this game only."),
                           Buttons::Ok, Icon::None, kAppTitle);
        return;
    }
    try {
        makePrivateFolder(choice.folders.writable);
    } catch (const std::system_error& error) {
        dialogs.messageBox(cannotCreateFolderMessage(choice.folders.writable, error), Buttons::Ok, Icon::None,
                           kAppTitle);
        return;
    }
    // A player whose folder moved hears of it once, the first time the new
    // one is used, and finds the password and statistics there.
    if (choice.movedFrom.empty()) return;
    if (const std::string moved = takePlayerFilesAlong(choice.movedFrom, choice.folders.writable); !moved.empty())
        dialogs.messageBox(moved, Buttons::Ok, Icon::None, kAppTitle);
}

} // namespace merlonia
