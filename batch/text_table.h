#pragma once

#include <string>
#include <vector>

namespace cardcode {

// A table of texts with a header row, for results that are not a batch of
// cards (frames decoded, tags read, transforms found), written the way a
// batch is.
struct TTextTable {
    std::vector<std::string> Titles;
    std::vector<std::vector<std::string>> Rows;
};

// As CsvText and TsvText of a batch: UTF-8 with a byte-order mark, RFC 4180
// and CRLF; tabs and LF with the header row or without.
std::string CsvText(const TTextTable& table);
std::string TsvText(const TTextTable& table, bool withHeader);

// As WriteXlsx of a batch: every cell text, the header row frozen. Returns
// an empty text or the reason it failed.
std::string WriteXlsx(const TTextTable& table, const std::string& path, const std::string& scratchFolder);

} // namespace cardcode
