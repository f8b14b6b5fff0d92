#pragma once

#include "cli/arguments.h"
#include "uhf/uhf_tag.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace cardcode {

enum class TFrameCommand { Decode, Encode, Uhf, Match };

struct TFrameArguments {
    TFrameCommand Command = TFrameCommand::Decode;
    TOutputFormat Format = TOutputFormat::Tsv;
    QString Output;      // empty: standard output
    QStringList Operands; // frames; FORMAT [FACILITY] CARD; files; the two numbers
    TUhfOptions Uhf;
};

// The arguments of --decode, --encode, --uhf or --match; none when they
// name none of these (or ask for --help or --version), which leaves them to
// the batch conversion. Throws TCommandError.
std::optional<TFrameArguments> ParseFrameArguments(const QStringList& arguments);

inline constexpr const char* FrameUsage =
    "\n"
    "       cardcode-convert --decode FRAME...\n"
    "       cardcode-convert --encode FORMAT [FACILITY] CARD\n"
    "       cardcode-convert --uhf [--start BYTE] [--reverse] [--invert] [--drop-pc] [FILE...]\n"
    "       cardcode-convert --match A B\n"
    "each with [--format csv|tsv|json|xlsx] [--output FILE].\n"
    "--decode reads Wiegand frames (binary digits, or hex with the bit count: 2F623AE/26)\n"
    "in every format whose parity holds; exit 1 when a frame has no reading.\n"
    "--encode writes the frame of FORMAT (H10301 or W26, H10306 or W34, C1k35s, H10302,\n"
    "H10304, C1k48s); exit 2 for a value out of range.\n"
    "--uhf reads one UHF tag (EPC hex) a line and gives what W26 and W34 readers send:\n"
    "the last 3 and 4 bytes, or from byte BYTE on, counted from 1 (the EPC's first\n"
    "byte); --reverse takes them last byte first, --invert inverts every bit,\n"
    "--drop-pc drops a PC word (4 hex digits) in front of the EPC.\n"
    "--match lists every transform that takes A (what the reader, tag or card says)\n"
    "to B (what the controller shows); exit 1 when none does.\n";

} // namespace cardcode
