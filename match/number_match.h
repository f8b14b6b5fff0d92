#pragma once

#include "wiegand/wiegand_formats.h"

#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// One way the second number follows from the first: a short English key
// for programs ("low24", "window+reversed") and a sentence for installers.
struct TTransform {
    std::string Key;
    std::string Sentence;
};

// A number as given and as bits, for showing two numbers one above the
// other.
struct TMatchSide {
    std::string Input;
    std::string Reading; // how it was read: "卡號", "H10301 韋根框", "UHF 標籤 (12 位元組)"…
    std::string Hex;
    std::string Binary;
};

struct TMatchResult {
    std::vector<TTransform> Transforms;
    TMatchSide First;
    TMatchSide Second;
};

// The transforms that take what a reader, tag or card says (first) to what
// a controller or its software shows (second). Each may be any form the
// batch module reads, a frame ("2F623AE/26", or 26 binary digits and more)
// or a tag's hex. A frame is read in every format of the table and the
// installer's layouts. Throws TFrameError for a number that cannot be read.
TMatchResult FindTransforms(std::string_view first, std::string_view second, const TWiegandLayouts& layouts = {});

} // namespace cardcode
