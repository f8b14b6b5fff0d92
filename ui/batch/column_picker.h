#pragma once

#include "batch/batch.h"

#include <QString>

#include <optional>

class QWidget;

namespace cardcode {

// Asks which column of a table holds the cards, showing its first lines:
// its header and the rows below, each column numbered. Starts on the column
// the header names as the card's, or else the only one whose fields all
// read as cards. None when the operator cancels or the file cannot be read
// (the error box is the reader's business).
std::optional<TColumnChoice> PickCardColumn(QWidget* parent, const QString& path);

} // namespace cardcode
