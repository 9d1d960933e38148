/*
 * Looks texts up through one installed function pointer and fills in their numbers and values. The
 * pointer is the shared state: translate() reads it on each call, and localNumber() goes through
 * translate(), so both follow a change at once, while strings already returned stay as they were.
 */
#include "core/text/translate.h"

#include <atomic>

#include "ports/dialogs.h"

namespace merlonia {

namespace {

// Set once at start, read from the statistics' worker too.
std::atomic<Translator> g_translator{nullptr};

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, or the search never ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void setTranslator(Translator translator) { g_translator.store(translator); }

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    // Loaded once, so the pointer tested is the pointer called.
    if (const Translator translator = g_translator.load()) return translator(context, source, disambiguation, n);
    std::string text(source);
    if (n >= 0) replaceAll(text, "%n", std::to_string(n));
    return text;
}

std::string arg(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            // A mark without a value stays as written: "%3" with two values remains "%3".
            if (index < values.size()) {
                result += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::string boxLines(std::string text) {
    replaceAll(text, "\n", std::string(1, kLineBreak));
    return text;
}

std::string localNumber(std::string grouped) {
    const std::string separator = translate("Number", ",", "the thousands separator of 12,000");
    if (separator != ",") replaceAll(grouped, ",", separator);
    return grouped;
}

} // namespace merlonia
