#pragma once

#include <initializer_list>
#include <string>

// The texts the operator reads, in layers that know nothing of Qt. They are
// written in Traditional Chinese; the program installs a translator where it
// meets the operator (the window, cardcode-convert), and lupdate finds the
// texts under these names: OperatorText as QCoreApplication::translate,
// CARDCODE_TEXT as QT_TRANSLATE_NOOP, for a table's texts translated
// where they are read (TranslatedText).
#define CARDCODE_TEXT(context, text) text

namespace cardcode {

using TTextTranslator = std::string (*)(const char* context, const char* text);
void SetTextTranslator(TTextTranslator translator);

std::string TranslatedText(const char* context, const char* text);
inline std::string OperatorText(const char* context, const char* text) { return TranslatedText(context, text); }

// A sentence's template with its values in place of %1, %2…: the
// translator sees the whole sentence, and may move the values in it.
std::string Filled(const std::string& sentence, std::initializer_list<std::string> values);

// While one lives, this thread's operator texts stay as written: what
// programs read (cardcode-convert's JSON) is the same in every language.
class TTextsAsWritten {
public:
    TTextsAsWritten();
    ~TTextsAsWritten();
    TTextsAsWritten(const TTextsAsWritten&) = delete;
    TTextsAsWritten& operator=(const TTextsAsWritten&) = delete;

private:
    bool m_before;
};

} // namespace cardcode
