/*
 * Works out which language to speak and loads Qt translators for it, from the program's resources
 * and from Qt's own folder. One static record owns the translators in use and is replaced whole
 * when a language is installed. The core is handed a plain function that asks QCoreApplication, so
 * its texts follow whatever is installed at that moment.
 */
#include "adapters/qt/catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "core/text/translate.h"

namespace merlonia {

namespace {

// A free function, so that its address can go to setTranslator; n picks the plural form and
// replaces %n in the text.
std::string qtTranslate(const char* context, const char* source, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// An unset variable reads as empty, since a std::string must not be built from null.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct Installed {
    std::string code;
    std::unique_ptr<QTranslator> english; // the plurals of English
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

// QCoreApplication does not own the translators it is given, so they have to live here for as long
// as they are installed.
Installed& installed() {
    static Installed the;
    return the;
}

// Null when nothing loads. QTranslator also tries shorter names, cutting at "_" or ".":
// "qtbase_pt_BR" may be answered by "qtbase_pt".
std::unique_ptr<QTranslator> load(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

const std::vector<ShippedLanguage>& shippedLanguages() {
    static const std::vector<ShippedLanguage> languages = {
        {"de", "Deutsch"},
        {"es", "Español"},
        {"fr", "Français"},
        {"it", "Italiano"},
        {"nl", "Nederlands"},
        {"pl", "Polski"},
        {"pt_BR", "Português (Brasil)"},
        {"sv", "Svenska"},
    };
    return languages;
}

std::vector<std::string> shippedLanguageCodes() {
    std::vector<std::string> codes;
    for (const ShippedLanguage& language : shippedLanguages()) codes.emplace_back(language.code);
    return codes;
}

LanguageEnvironment environmentLanguage() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

// "en" is answered first because it is not in the shipped list; otherwise it would fall through to
// the desktop's language, as an unknown choice does.
std::string languageToSpeak(const std::string& choice, const LanguageEnvironment& environment) {
    if (choice == "en") return "";
    for (const std::string& code : shippedLanguageCodes()) {
        if (code == choice) return code;
    }
    return chooseLanguage(environment, shippedLanguageCodes());
}

void installLanguage(const std::string& code) {
    Installed& now = installed();
    // Taken out before the assignment below deletes them; a pointer is null at the first call or
    // where a catalogue did not load.
    for (auto* translator : {now.qt.get(), now.game.get(), now.english.get()}) {
        if (translator) QCoreApplication::removeTranslator(translator);
    }
    now = Installed{code, nullptr, nullptr, nullptr};
    // Installed last is asked first: the language before English's plurals.
    now.english = load(QStringLiteral("merlonia_en"), QStringLiteral(":/i18n"));
    if (!code.empty()) {
        const QString name = QString::fromStdString(code);
        now.game = load(QStringLiteral("merlonia_") + name, QStringLiteral(":/i18n"));
        now.qt = load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The system's Qt has no catalogue for some languages (Swedish):
        // the game brings the few of Qt's texts it shows.
        if (!now.qt) now.qt = load(QStringLiteral("qtbase_fallback_") + name, QStringLiteral(":/i18n"));
    }
    setTranslator(&qtTranslate);
}

// Installing English first empties the game's slot and leaves installedLanguage() at "", whatever
// language the file holds.
void installCatalogueFile(const std::string& qmFile) {
    installLanguage("");
    installed().game = load(QString::fromStdString(qmFile), QString());
}

const std::string& installedLanguage() { return installed().code; }

} // namespace merlonia
