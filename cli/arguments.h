#pragma once

#include "batch/batch.h"
#include "uhf/uhf_tag.h"
#include "wiegand/wiegand_formats.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace cardcode {

enum class TOutputFormat { Tsv, Csv, Json, Xlsx };

// The batch conversion of card lists, or one of the commands for frames,
// tags and numbers that an option names.
enum class TCommand { Convert, Decode, Encode, Uhf, Match };

struct TArguments {
    TCommand Command = TCommand::Convert;
    TOutputFormat Format = TOutputFormat::Tsv;
    QString Output;       // empty: standard output
    QStringList Operands; // files (none, or "-": standard input); frames; FORMAT [FACILITY] CARD; two numbers
    TUhfOptions Uhf;
    std::optional<TColumnChoice> Column; // the lists' card column, when chosen
    // --encode's issue level and OEM code, as typed, for formats that have them.
    std::optional<QString> IssueLevel;
    std::optional<QString> Oem;
    // --layout's, beside the table's formats for --decode, --encode and
    // --match, a frame column each for lists of cards.
    TWiegandLayouts Layouts;
    bool Help = false;
    bool Version = false;
};

// A command that cannot be carried out (an unknown option, a file that
// cannot be read), in the one line printed for it.
class TCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line as the program was started, its name first. Throws
// TCommandError.
TArguments ParseArguments(const QStringList& commandLine);

inline constexpr const char* Usage =
    "Usage: cardcode-convert [--format csv|tsv|json|xlsx] [--output FILE] [--column N|NAME] [FILE...]\n"
    "Converts each line of the files (or of standard input) as a card number into\n"
    "every access-control format, flags repeats and clashes, and writes one row per\n"
    "line. A table is read by the column its header names as the card's (卡號,\n"
    "Card No...), or by the one --column gives by its number from 1 or its name.\n"
    "Exit status: 0 when every line converted, 1 when some did not (their rows are\n"
    "written with their status), the column named is not there or an input is\n"
    "empty, 2 for a usage or file error.\n"
    "\n"
    "       cardcode-convert --decode FRAME...\n"
    "       cardcode-convert --encode FORMAT [FACILITY] CARD [--issue N] [--oem N]\n"
    "       cardcode-convert --uhf [--start BYTE] [--reverse] [--invert] [--drop-pc] [FILE...]\n"
    "       cardcode-convert --match A B\n"
    "each with [--format csv|tsv|json|xlsx] [--output FILE]; lists of cards, --decode,\n"
    "--encode and --match also with [--layout [NAME=]PATTERN]...\n"
    "--decode reads Wiegand frames (binary digits, or hex with the bit count: 2F623AE/26)\n"
    "in every format of its length, those whose parity holds first, each marked ok or\n"
    "fail; exit 1 when no format's parity holds.\n"
    "--encode writes the frame of FORMAT (H10301 or W26, H10306 or W34, any name of\n"
    "Proxmark3's format table, W26ID, W34ID, ZK36...), with the issue level and OEM\n"
    "code of formats that have them; exit 2 for a value out of range.\n"
    "--layout adds an installer's own Wiegand layout, a letter a bit, the first sent\n"
    "first: P even parity first, F facility, I or C card, L issue level, M OEM code\n"
    "(upper case under the even parity bit E, lower case under the odd one O), P odd\n"
    "parity last, 0 and 1 fixed: PFFFFFFFFIIIIiiiiiiiiiiiiP is H10301. Named NAME, or\n"
    "layout and its bit count (layout26). --decode and --match read frames in it too,\n"
    "--encode takes its name, and lists of cards get its frame column (NAMEFrame).\n"
    "--uhf reads one UHF tag (EPC hex) a line and gives what W26 and W34 readers send:\n"
    "the last 3 and 4 bytes, or from byte BYTE on, counted from 1 (the EPC's first\n"
    "byte); --reverse takes them last byte first, --invert inverts every bit,\n"
    "--drop-pc drops a PC word (4 hex digits) in front of the EPC.\n"
    "--match lists every transform that takes A (what the reader, tag or card says)\n"
    "to B (what the controller shows); exit 1 when none does.\n";

} // namespace cardcode
