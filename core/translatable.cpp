/*
 * Hands operator texts to the installed translator, or returns them unchanged when there is none
 * or this thread wants them as written. The translator is shared by all threads, the flag is each
 * thread's own.
 */
#include "core/translatable.h"

#include <atomic>

namespace cardcode {
namespace {

std::atomic<TTextTranslator> g_translator{nullptr};
thread_local bool t_asWritten = false;

} // namespace

void SetTextTranslator(TTextTranslator translator) { g_translator = translator; }

std::string TranslatedText(const char* context, const char* text)
{
    // Read once, so the pointer tested is the pointer called.
    const TTextTranslator translator = g_translator;
    return translator && !t_asWritten ? translator(context, text) : std::string(text);
}

std::string Filled(const std::string& sentence, std::initializer_list<std::string> values)
{
    std::string filled;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char next = i + 1 < sentence.size() ? sentence[i + 1] : '\0';
        // Anything but a digit 1 to 9 gives values.size(), which fails the test below: with two
        // values, "%3" stays as it is.
        const std::size_t n = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : values.size();
        if (sentence[i] == '%' && n < values.size()) {
            filled += *(values.begin() + n);
            ++i;
        } else {
            filled += sentence[i];
        }
    }
    return filled;
}

// The earlier flag is kept, so the end of a nested object leaves the outer one in force.
TTextsAsWritten::TTextsAsWritten() : m_before(t_asWritten) { t_asWritten = true; }
TTextsAsWritten::~TTextsAsWritten() { t_asWritten = m_before; }

} // namespace cardcode
