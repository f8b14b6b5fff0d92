#pragma once

// Marks a text the operator reads, in a layer that knows nothing of Qt:
// the text stays as written here (Traditional Chinese), lupdate finds it
// under this name, and what shows it to the operator (the windows, the
// session, cardcode-convert) translates it with
// QCoreApplication::translate(context, text).
#define CARDCODE_TEXT(context, text) text
