#pragma once
// The texts a player reads, in the player's language. The core marks each
// one with translate() where it is made, or with MERLONIA_TRANSLATE_NOOP in
// a table of texts translated where they are shown; Qt's lupdate reads both
// names (the second as an alias of QT_TRANSLATE_NOOP). The program installs
// its catalogue at start. Without one a text is its English source, and %n
// the bare number: English plurals come from the English catalogue.
//
// Only what is shown goes through here: what a file holds stays English
// whatever the language.
#include <initializer_list>
#include <string>
#include <string_view>

#define MERLONIA_TRANSLATE_NOOP(context, source) source

namespace merlonia {

using Translator = std::string (*)(const char* context, const char* source, const char* disambiguation, int n);

// The catalogue every text comes from from now on; null for the sources.
void setTranslator(Translator translator);

// The text in the player's language; with n >= 0 a plural, %n its number.
std::string translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// %1 ... %9 replaced by the values in one pass, so a value that holds "%2"
// stays as it is.
std::string arg(std::string_view text, std::initializer_list<std::string_view> values);

// A box's text whose source breaks its lines with "\n", with the game's
// line break in their place.
std::string boxLines(std::string text);

// A number grouped in the game's format ("12,000") with the thousands
// separator of the player's language.
std::string localNumber(std::string grouped);

} // namespace merlonia
