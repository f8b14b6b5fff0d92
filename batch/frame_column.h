#pragma once

#include "batch/batch_table.h"
#include "batch/card_reading.h"

#include <string>
#include <vector>

namespace cardcode {

// The frames readers of installers' layouts send for a list's cards, a
// column a layout, beside the fixed W26 and W34 frame columns: the card's
// low bits, facility code above card number. The layouts outlive the
// columns.
std::vector<TBatchColumn> FrameColumns(const std::vector<TWiegandFormat>& layouts);

// The frame in hex, as the W26 column writes it, or "" when the card is not
// known to as many low bits as the layout's fields take.
std::string FrameColumnText(const TWiegandFormat& layout, const TCardReading& reading);

// "door26韋根框" and "door26 frame hex"; "door26Frame" for programs, as
// "w26Frame" is the W26 column's.
std::string FrameColumnChinese(const TWiegandFormat& layout);
std::string FrameColumnEnglish(const TWiegandFormat& layout);
std::string FrameColumnKey(const TWiegandFormat& layout);

} // namespace cardcode
