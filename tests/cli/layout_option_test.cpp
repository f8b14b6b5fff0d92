/*
 * Checks cardcode-convert's --layout option, which adds a frame layout spelled out letter by
 * letter, through decoding, matching, encoding and lists of cards. The tests run the program
 * through Convert, then read its JSON, its tab-separated text or a file it wrote. Expected bits
 * are written out by hand, so the encoder is not checked against the decoder alone. A table of bad
 * command lines pins the exit code and the exact error text. The tests that read a CSV or workbook
 * back are built only when their reader macros are defined.
 */
#include "convert_run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Makes a 26-bit frame: the first P is even parity over the upper-case letters, the last P odd
// parity over the lower-case ones. 2F623AE is 1 01111011 0001000111010111 0: facility code 123,
// card 4567, seven ones under the first parity bit (so 1) and seven under the last (so 0).
constexpr const char* Door = "door=PFFFFFFFFIIIIiiiiiiiiiiiiP";

// Output that does not parse gives a null document, whose array and object are empty, so bad JSON
// shows up as a failed size or value check.
QJsonDocument Json(const TRun& run) { return QJsonDocument::fromJson(run.Output); }

// Returns the first reading with that format name. When there is none the object is empty and its
// numbers read as 0, so callers check the parity text too: a 0 alone proves nothing.
QJsonObject ReadingIn(const QJsonObject& frame, const char* format)
{
    for (const QJsonValue reading : frame["readings"].toArray()) {
        if (reading.toObject()["format"].toString() == QLatin1String(format)) return reading.toObject();
    }
    return {};
}

TEST(LayoutOption, DecodeReadsFramesInEveryLayoutGivenAfterTheTablesFormats)
{
    // The second frame is 36 bits, 1 + 16 + 16 + 2 + 1, and its layout has no name, so it is
    // reported as layout36. Here the odd parity bit comes first and covers the lower-case f and c,
    // while the even one comes last and covers C and M.
    const TRun run = Convert({"--decode", "2F623AE/26", "1 1011000000010000 0101101110100000 00 1", "--layout", Door,
                              "--layout", "O ffffffffffffffff c CCCCCCCCCCCCCCC MM E", "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonArray frames = Json(run).array();
    // Stops here on a wrong count, since the lines below index both frames.
    ASSERT_EQ(frames.size(), 2);
    QStringList formats;
    for (const QJsonValue reading : frames[0].toObject()["readings"].toArray()) formats << reading.toObject()["format"].toString();
    EXPECT_EQ(formats.join(", "), "H10301, ind26, Tecom26, W26ID, door");
    const QJsonObject door = ReadingIn(frames[0].toObject(), "door");
    EXPECT_EQ(door["parity"].toString(), "ok");
    EXPECT_EQ(door["facility"].toInt(), 123);
    EXPECT_EQ(door["card"].toInt(), 4567);
    const QJsonObject zk = ReadingIn(frames[1].toObject(), "layout36");
    EXPECT_EQ(zk["parity"].toString(), "ok");
    EXPECT_EQ(zk["facility"].toInt(), 45072);
    EXPECT_EQ(zk["card"].toInt(), 23456);
    EXPECT_EQ(zk["oem"].toInt(), 0);
}

// A reader's 66-bit output, past one machine word: a card number of 64
// bits, its first bit set, between an even parity bit over its first half
// (one 1: the bit is 1) and an odd one over its second (one 1: 0), written
// out bit by bit. JSON gives the number whole, not as a signed word.
TEST(LayoutOption, ASixtySixBitLayoutDecodesAndEncodesItsWholeCard)
{
    const QString wide = "wide=E" + QString(32, 'I') + QString(32, 'i') + "O";
    const char* frame = "1 10000000000000000000000000000000 00000000000000000000000000000010 0";
    const TRun run = Convert({"--decode", frame, "--layout", wide, "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonObject decoded = Json(run).array()[0].toObject();
    EXPECT_EQ(decoded["bits"].toInt(), 66);
    // 66 bits take 17 hex digits, the first holding just two bits: the parity bit and the card's
    // top bit, 11, give 3. The tail 0010 with its parity bit 0 ends in 0100, which gives 4.
    EXPECT_EQ(decoded["hex"].toString(), "30000000000000004");
    EXPECT_EQ(ReadingIn(decoded, "wide")["parity"].toString(), "ok");
    // Compared as raw text because the card is 2^63 + 2, past a signed 64-bit integer, and a
    // double would round it to 9223372036854775808.
    EXPECT_TRUE(run.Output.contains("\"card\":9223372036854775810,")) << run.Output.toStdString();

    const TRun encoded = Convert({"--encode", "wide", "9223372036854775810", "--layout", wide, "--format", "json"});
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Errors.toStdString();
    EXPECT_EQ(Json(encoded).object()["binary"].toString(), QString(frame).remove(' '));
}

// 268EC06/28 is facility code 77 and card 30211 (20215299) in a 28-bit
// layout of no table's, written out bit by bit with its parity bits.
TEST(LayoutOption, TheFinderReadsFramesInTheLayoutsGiven)
{
    // The number 20215299 is 77 * 2^18 + 30211: the facility code sits above the 18 card bits of
    // this layout (five I, thirteen i), not above 16 as in a 26-bit frame.
    const TRun run = Convert({"--match", "20215299", "268EC06/28", "--layout", "door28=PFFFFFFFFIIIIIiiiiiiiiiiiiiP",
                              "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonArray transforms = Json(run).object()["transforms"].toArray();
    ASSERT_FALSE(transforms.isEmpty());
    // The frame reading must come first among the transforms, and its sentence must name the
    // layout.
    EXPECT_EQ(transforms[0].toObject()["key"].toString(), "frame");
    EXPECT_NE(transforms[0].toObject()["sentence"].toString().indexOf("door28"), -1);
}

TEST(LayoutOption, EncodeTakesALayoutByItsName)
{
    // The name is matched without regard to case, and the answer gives it as the layout spelled
    // it.
    const TRun run = Convert({"--encode", "DOOR", "123", "4567", "--layout", Door, "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonObject frame = Json(run).object();
    EXPECT_EQ(frame["format"].toString(), "door");
    EXPECT_EQ(frame["binary"].toString(), "10111101100010001110101110");
    EXPECT_EQ(frame["hex"].toString(), "2F623AE");

    // Fills the remaining fields. The expected bits split as 1 1010 1001 10 10100101 00010010
    // 00110100 0: parity, the fixed 1010, oem 9, issue 2, facility 165, card 4660, parity.
    const TRun fields = Convert({"--encode", "site", "165", "4660", "--issue", "2", "--oem", "9", "--layout",
                                 "site=E 1010 MMMM LL FFFFFFFF IIIIIIII iiiiiiii O"});
    ASSERT_EQ(fields.ExitCode, 0) << fields.Errors.toStdString();
    // Without --format json the output is tab-separated; the frame's bits are in the third column
    // of the second line.
    EXPECT_EQ(fields.Output.split('\n')[1].split('\t')[2], "110101001101010010100010010001101000");
}

// The text in said is the whole of standard error, newline included, so an extra line fails the
// case too.
struct RefusedCase {
    QStringList arguments;
    const char* said;
};

class RefusedLayoutOption : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLayoutOption, ExitsTwoWithItsOneLine)
{
    const TRun run = Convert(GetParam().arguments);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Output.isEmpty());
    EXPECT_EQ(run.Errors.toStdString(), GetParam().said);
}

// Bit positions in these messages count from 0: in PIIFFFFiiP the card's letters stop after bit 2
// and return at bit 7. Names that differ in case alone clash, as door and Door do, but a fault in
// the pattern is reported ahead of the clash, which is why the third and fourth cases complain of
// parity.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, RefusedLayoutOption,
    testing::Values(
        RefusedCase{{"--decode", "1/4", "--layout", "PFFFFFFFFP"},
                    "cardcode-convert: --layout PFFFFFFFFP: 樣式沒有卡號:請用 I 或 C 寫出卡號的位元\n"},
        RefusedCase{{"--encode", "door", "1", "--layout", "door=PIIFFFFiiP"},
                    "cardcode-convert: --layout door=PIIFFFFiiP: 卡號 (I、C) 的字母不相連:第 2 位元後斷開,第 7 位元又出現\n"},
        RefusedCase{{"--layout", Door, "--layout", "Door=EIIIIO"},
                    "cardcode-convert: --layout Door=EIIIIO: 樣式第 5 位元的奇同位沒有涵蓋的位元:奇同位涵蓋小寫的字母,樣式裡沒有\n"},
        RefusedCase{{"--layout", Door, "--layout", "Door=EIIIIiiiOO"},
                    "cardcode-convert: --layout Door=EIIIIiiiOO: 樣式第 9 位元又是奇同位位元:第 8 位元已是\n"},
        RefusedCase{{"--layout", Door, "--layout", "Door=PFFFFFFFFIIIIiiiiiiiiiiiiP"},
                    "cardcode-convert: --layout Door=PFFFFFFFFIIIIiiiiiiiiiiiiP: 已經有名為「Door」的自訂格式\n"},
        RefusedCase{{"--uhf", "--layout", Door}, "cardcode-convert: --layout goes with --decode, --encode, --match and lists of cards\n"}));

#ifdef CARDCODE_READ_CSV
// The W26 frame column and the vendor's W26 pattern's, side by side; a
// 34-bit layout needs 32 of the card's bits, which a facility code and card
// number written short do not give.
TEST(LayoutOption, AListOfCardsGetsAFrameColumnForEachLayout)
{
    QTemporaryDir folder;
    const QString output = folder.filePath("cards.csv");
    // 8065495 is 123 * 65536 + 4567, the same card as in the tests above. The second card is given
    // as facility code and card number.
    const TRun run = Convert({"--format=csv", "-o", output, "--layout", Door, "--layout", "PFFFFFFFFFFFFFFFFiiiiiiiiiiiiiiiiP"},
                             "8065495\n077,30211\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonArray table = ReadBack(CARDCODE_READ_CSV, output).array();
    ASSERT_EQ(table.size(), 3);
    const QJsonArray header = table[0].toArray();
    const auto cell = [&](int row, int column) { return table[row].toArray()[column].toString().toStdString(); };
    const auto column = [&](const char* title) {
        // A missing title records a failure and falls back to column 0, because an ASSERT returns
        // no value and so cannot be used in a lambda that returns one.
        for (int c = 0; c < header.size(); ++c) {
            if (header[c].toString() == QString::fromUtf8(title)) return c;
        }
        ADD_FAILURE() << title;
        return 0;
    };
    const int w26 = column("W26韋根框 (W26 frame hex)");
    const int door = column("door韋根框 (door frame hex)");
    const int wide = column("layout34韋根框 (layout34 frame hex)");
    // The layouts' columns come last, in the order they were given.
    EXPECT_EQ(door, header.size() - 2);
    EXPECT_EQ(cell(1, door), "2F623AE");
    EXPECT_EQ(cell(1, w26), "2F623AE");
    // Here the last parity bit covers all 16 card bits. 4567 has eight ones, so odd parity needs a
    // 1, where the 26-bit frame, covering twelve of them, has 0.
    EXPECT_EQ(cell(1, wide), "000F623AF");
    EXPECT_EQ(cell(2, door), cell(2, w26));
    EXPECT_EQ(cell(2, wide), "");

    const TRun json = Convert({"--format=json", "--layout", Door}, "8065495\n");
    // The JSON key is the layout's name followed by Frame.
    EXPECT_EQ(Json(json).array()[0].toObject()["codes"].toObject()["doorFrame"].toString().toStdString(), "2F623AE");
}
#endif

#ifdef CARDCODE_READ_XLSX
TEST(LayoutOption, TheFrameColumnIsAWorkbooksTextColumnToo)
{
    QTemporaryDir folder;
    const QString output = folder.filePath("cards.xlsx");
    ASSERT_EQ(Convert({"--format=xlsx", "-o", output, "--layout", Door}, "8065495\n").ExitCode, 0);
    const QJsonArray rows = ReadBack(CARDCODE_READ_XLSX, output).object()["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonArray header = rows[0].toArray();
    // The layout's column is the last one; its cell must be of string type, so that hex with
    // leading zeros, such as 000F623AF, would keep them.
    const QJsonObject last = rows[1].toArray()[header.size() - 1].toObject();
    EXPECT_EQ(header[header.size() - 1].toObject()["value"].toString().toStdString(), "door韋根框 (door frame hex)");
    EXPECT_EQ(last["value"].toString().toStdString(), "2F623AE");
    EXPECT_EQ(last["type"].toString().toStdString(), "s");
}
#endif

} // namespace
