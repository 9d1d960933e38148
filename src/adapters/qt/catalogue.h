#pragma once
// The game's catalogues, built into the program, and Qt's own for the
// buttons of its boxes and dialogs, installed for the whole application; the
// core's texts then come from the same catalogue.
#include <string>
#include <vector>

#include "core/text/language_choice.h"

namespace merlonia {

struct ShippedLanguage {
    const char* code; // "de", "pt_BR"
    const char* name; // in its own words: "Deutsch"
};

// The languages the game speaks besides English, in the order a menu lists them.
const std::vector<ShippedLanguage>& shippedLanguages();
std::vector<std::string> shippedLanguageCodes();

// LANGUAGE, LC_ALL, LC_MESSAGES and LANG as the program found them.
LanguageEnvironment environmentLanguage();

// The language to speak: the player's choice ("en", "de", ...) when there is
// one the game has, else what the desktop asks for. "" is English.
std::string languageToSpeak(const std::string& choice, const LanguageEnvironment& environment);

// Replaces the catalogues in use by those of the language ("" English);
// English keeps a catalogue of its own for its plurals. Needs the
// application object.
void installLanguage(const std::string& code);

// The game's texts from the catalogue in the file qmFile instead of a
// language's (a translator trying a catalogue, a test of the catalogue);
// Qt's own texts and English's plurals stay.
void installCatalogueFile(const std::string& qmFile);

// The language installed last ("" English).
const std::string& installedLanguage();

} // namespace merlonia
