#pragma once
// The core keeps the texts of its model in English, marked for the
// catalogue; a window shows them in the player's language.
#include <QCoreApplication>
#include <QString>
#include <string>

#include "core/scores/scores_file.h"
#include "core/text/translate.h"

namespace merlonia {

inline QString translated(const char* context, const std::string& source) {
    return QCoreApplication::translate(context, source.c_str());
}

// A number in the game's format ("12,000") with the player's separator.
inline QString shownNumber(const std::string& grouped) { return QString::fromStdString(localNumber(grouped)); }

// A name from the scores file: the one for no name given reads in the
// player's language; the file keeps it in English.
inline QString nameOnShow(const std::string& name) {
    if (QString::fromStdString(name).trimmed() == QLatin1String(kNoName))
        return QCoreApplication::translate("Scores", kNoName);
    return QString::fromStdString(name);
}

} // namespace merlonia
