/*
 * Runs the converter's --decode, --encode, --uhf and --match commands through Convert and checks
 * the exit code, standard output and standard error of each run. JSON output is parsed and
 * compared field by field, while TSV and CSV are compared as raw lines. Exit code 0 means a result
 * was found, 1 that some frame, tag or pair gave none, and 2 that the arguments were refused.
 * Expected numbers can be worked out by hand from the bits or bytes of the input, so a change in
 * field layout shows up as a changed number.
 */
#include "convert_run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Output that does not parse gives a null document, whose array and object are empty, so broken
// JSON shows up as a wrong size or missing values.
QJsonDocument Json(const TRun& run) { return QJsonDocument::fromJson(run.Output); }

// The public pair of a Wiegand library's issue thread (monkeyboard #10):
// this EPC on a reader sending bytes 5 to 8 gave 604701184.
constexpr const char* PublicEpc = "E2004125240B02000430EAF9";

// "H10302 ok, H10304 ok, …": each reading of a decoded frame with its mark.
QString Marks(const QJsonObject& frame)
{
    // Keeps the order of the readings, so comparing the joined text also checks the order in which
    // formats are listed.
    QStringList marks;
    for (const QJsonValue reading : frame["readings"].toArray()) {
        marks << reading.toObject()["format"].toString() + " " + reading.toObject()["parity"].toString();
    }
    return marks.join(", ");
}

TEST(DecodeCommand, ListsEveryFormatOfTheLengthWithItsParityMarkAndANullFacilityWhereAFormatHasNone)
{
    // The /37 gives the length in bits: nine hex digits hold only 36, so the frame starts with an
    // extra 0 bit. Four of the seven formats match, which is enough for exit code 0.
    const TRun run = Convert({"--decode", "584A2B940/37", "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonArray frames = Json(run).array();
    ASSERT_EQ(frames.size(), 1);
    const QJsonObject frame = frames[0].toObject();
    EXPECT_EQ(frame["input"].toString(), "584A2B940/37");
    EXPECT_EQ(frame["bits"].toInt(), 37);
    EXPECT_EQ(frame["hex"].toString(), "584A2B940");
    EXPECT_EQ(Marks(frame), "H10302 ok, H10304 ok, P10004 ok, MDI37 ok, H10320 fail, HGen37 fail, C37 fail");
    EXPECT_EQ(frame["matched"].toInt(), 4);
    EXPECT_EQ(frame["summary"].toString(), QString::fromUtf8("37 位元的格式有 7 種,4 種的同位檢查相符"));
    const QJsonArray readings = frame["readings"].toArray();
    EXPECT_TRUE(readings[0].toObject()["facility"].isNull());
    // H10302 takes the 35 bits between the outer two as one card: 0x584A2B940 / 2 = 11850046624.
    // That is too big for toInt(), hence the variant. H10304 splits the same bits into 16 and 19:
    // 22602 * 524288 + 89248 gives the same number.
    EXPECT_EQ(readings[0].toObject()["card"].toVariant().toLongLong(), 11850046624);
    EXPECT_TRUE(readings[0].toObject()["failure"].isNull());
    EXPECT_EQ(readings[1].toObject()["facility"].toInt(), 22602);
    EXPECT_EQ(readings[1].toObject()["card"].toInt(), 89248);
    // Bits 1 to 7 of this frame are 0101100, which is 44. C37 wants 0101000 there, so a reading
    // can fail on fixed bits and not only on a parity sum.
    EXPECT_EQ(readings[6].toObject()["oem"].toInt(), 44);
    EXPECT_EQ(readings[6].toObject()["failure"].toString(), QString::fromUtf8("第 1–7 位元應為 0101000"));
}

TEST(DecodeCommand, A34BitFrameListsTheSixFormatsInJsonAndCsv)
{
    // SMP34's fields (6747, issue level 1, 17767), which H10306's parity bits
    // do not hold.
    const char* smp34 = "0 1101001011011 001 0100010101100111 0";
    const QJsonObject frame = Json(Convert({"--decode", smp34, "--format", "json"})).array()[0].toObject();
    EXPECT_EQ(Marks(frame), "Optus34 ok, SMP34 ok, H10306 fail, N10002 fail, BQT34 fail, W34ID fail");
    EXPECT_EQ(frame["readings"].toArray()[1].toObject()["issueLevel"].toInt(), 1);
    // Bits 1 to 16 hold nine ones and bits 17 to 32 hold eight, so even parity in front and odd
    // parity at the end would both need a 1. The frame has 0 in both places, and both problems are
    // reported in one text.
    EXPECT_EQ(frame["readings"].toArray()[2].toObject()["failure"].toString(),
              QString::fromUtf8("第 0 位元的同位檢查不符 (偶同位,涵蓋第 1–16 位元); 第 33 位元的同位檢查不符 (奇同位,涵蓋第 17–32 位元)"));

    const TRun csv = Convert({"--decode", smp34, "--format", "csv"});
    ASSERT_EQ(csv.ExitCode, 0) << csv.Errors.toStdString();
    const QList<QByteArray> lines = csv.Output.split('\n');
    EXPECT_TRUE(lines[0].contains("同位檢查 (parity),問題 (problem)"));
    // The input keeps its spaces, while the hex column holds the joined 34 bits. The two empty
    // fields before the mark are issue level and OEM code; SMP34 fills the first of them with 1.
    EXPECT_TRUE(lines[1].startsWith("0 1101001011011 001 0100010101100111 0,34,1A5B28ACE,Optus34,1383,53977,,,ok,"));
    EXPECT_TRUE(lines[2].contains(",SMP34,6747,17767,1,,ok,"));
    EXPECT_TRUE(lines[3].contains(",H10306,53977,17767,,,fail,"));
}

TEST(DecodeCommand, AFrameNoFormatHoldsSaysWhichParityBitFailsAndExitsOne)
{
    // The two frames differ only in the last bit, the odd parity over bits 13 to 24. Those hold
    // seven ones, so 0 is right and 1 fails. One frame without a match makes the whole run exit
    // with 1, though the other decodes.
    const TRun run = Convert({"--decode", "--format=json", "2F623AE/26", "2F623AF/26"});
    EXPECT_EQ(run.ExitCode, 1);
    const QJsonArray frames = Json(run).array();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].toObject()["readings"].toArray()[0].toObject()["card"].toInt(), 4567);
    EXPECT_EQ(Marks(frames[1].toObject()), "H10301 fail, ind26 fail, Tecom26 fail, W26ID fail");
    EXPECT_EQ(frames[1].toObject()["matched"].toInt(), 0);
    EXPECT_EQ(frames[1].toObject()["failures"].toArray()[0].toString(),
              QString::fromUtf8("H10301:第 25 位元的同位檢查不符 (奇同位,涵蓋第 13–24 位元)"));
}

TEST(EncodeCommand, WritesTheFrameInBinaryAndHex)
{
    // The name w26 stands for H10301 in any case. 123 is 01111011 and 4567 is 0001000111010111;
    // the first twelve of these bits hold seven ones, so the even parity bit in front is 1.
    const TRun run = Convert({"--encode", "w26", "123", "4567", "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonObject frame = Json(run).object();
    EXPECT_EQ(frame["format"].toString(), "H10301");
    EXPECT_EQ(frame["bits"].toInt(), 26);
    EXPECT_EQ(frame["binary"].toString(), "10111101100010001110101110");
    EXPECT_EQ(frame["hex"].toString(), "2F623AE");

    const TRun tsv = Convert({"--encode", "C1K35S", "1337", "2137"});
    EXPECT_EQ(tsv.Output.split('\n')[1], "C1k35s\t35\t10010100111001000000001000010110011\t4A72010B3");
}

TEST(EncodeCommand, IssueLevelAndOemCodeGoWhereTheFormatHasThem)
{
    // Kastle's fields laid out as Proxmark3's table places them; C15001
    // takes OEM code 900 when none is given, as Proxmark3 does.
    const QJsonObject kastle = Json(Convert({"--encode", "Kastle", "91", "17767", "--issue", "1", "--format", "json"})).object();
    // After the two leading bits come issue level 1 in five bits, facility 91 in eight and card
    // 17767 in sixteen. The spaces only mark the fields and are removed before comparing.
    EXPECT_EQ(kastle["binary"].toString(), QString("0 1 00001 01011011 0100010101100111 0").remove(' '));
    const QJsonObject keyscan = Json(Convert({"--encode", "C15001", "91", "17767", "--format", "json"})).object();
    EXPECT_EQ(keyscan["binary"].toString(), QString("0 1110000100 01011011 0100010101100111 0").remove(' '));

    // An issue level the format has no place for is refused, not dropped, so nobody gets a frame
    // that lacks a value they gave.
    const TRun noIssue = Convert({"--encode", "H10301", "1", "1", "--issue", "2"});
    EXPECT_EQ(noIssue.ExitCode, 2);
    EXPECT_EQ(noIssue.Errors, QString::fromUtf8("cardcode-convert: H10301 沒有發行次數\n"));
    const TRun withDecode = Convert({"--decode", "2F623AE/26", "--oem", "1"});
    EXPECT_EQ(withDecode.ExitCode, 2);
    EXPECT_EQ(withDecode.Errors, "cardcode-convert: --issue and --oem go with --encode\n");
}

TEST(EncodeCommand, AValueOutOfRangeIsOneLineAndExitTwo)
{
    // The facility field has eight bits, so 256 would wrap to 0 if it were cut to fit. The value
    // is refused and no frame is printed.
    const TRun run = Convert({"--encode", "H10301", "256", "1"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Output.isEmpty());
    EXPECT_EQ(run.Errors, "cardcode-convert: 場碼 256 超出 H10301 的範圍:0 到 255\n");
    const QString unknown = Convert({"--encode", "W27", "1", "1"}).Errors;
    // Only the two ends of the list of names are compared, so formats in the middle can change
    // without touching this test.
    EXPECT_TRUE(unknown.startsWith("cardcode-convert: unknown format 'W27': use H10301 (W26), ind26, Tecom26, W26ID, ind27,"));
    EXPECT_TRUE(unknown.endsWith(", Avig56 or IR56\n"));
}

TEST(UhfCommand, TheStartByteCountsFromOneAndEachTagGivesW26AndW34)
{
    // Byte 5 of the EPC is 24. W26 takes three bytes from there: 0x24 is 36 and 0x0B02 is 2818.
    // W34 takes four. The second line is the same tag in lower case with colons and must read
    // alike; the empty line gives no entry.
    const TRun run = Convert({"--uhf", "--start", "5", "--format", "json"},
                         QByteArray(PublicEpc) + "\r\ne2:00:41:25:24:0b:02:00:04:30:ea:f9\n\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonArray tags = Json(run).array();
    ASSERT_EQ(tags.size(), 2);
    for (const QJsonValue value : tags) {
        const QJsonObject tag = value.toObject();
        EXPECT_EQ(tag["w26Bytes"].toString(), "240B02");
        EXPECT_EQ(tag["w26"].toString(), "036,02818");
        EXPECT_EQ(tag["w34Bytes"].toString(), "240B0200");
        EXPECT_EQ(tag["w34"].toString(), "0604701184");
        EXPECT_FALSE(tag["w26Frame"].toString().isEmpty());
        EXPECT_FALSE(tag["w34Frame"].toString().isEmpty());
    }
    EXPECT_EQ(tags[0].toObject()["tag"].toString(), PublicEpc);
}

TEST(UhfCommand, ByDefaultTheLastBytesAndATagThatCannotBeReadExitsOne)
{
    // Without --start the window ends at the tag's last byte: 0x30 is 48 and 0xEAF9 is 60153. The
    // three bytes of E20041 would fill a W26, but W34 needs four, so the tag gets an error and a
    // null W26 as well.
    const TRun run = Convert({"--uhf", "--format", "json"}, QByteArray(PublicEpc) + "\nE20041\n");
    EXPECT_EQ(run.ExitCode, 1);
    const QJsonArray tags = Json(run).array();
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0].toObject()["w26Bytes"].toString(), "30EAF9");
    EXPECT_EQ(tags[0].toObject()["w26"].toString(), "048,60153");
    EXPECT_EQ(tags[0].toObject()["w34Bytes"].toString(), "0430EAF9");
    EXPECT_TRUE(tags[1].toObject()["w26"].isNull());
    EXPECT_EQ(tags[1].toObject()["error"].toString(), "標籤只有 3 個位元組:W34 要取 4 個");
}

// The window's box takes 1 to 62; so does the command. 2147483646 once
// overflowed the reading of the tag.
TEST(UhfCommand, TheStartByteIsOneOfTheTagsBytesOrAUsageError)
{
    // Covers both sides of the range, a negative number, one too big for 32 bits and digits
    // followed by a letter. All must give the same message, quoting the argument as typed.
    for (const char* start : {"0", "63", "-1", "2147483646", "99999999999", "5x"}) {
        const TRun run = Convert({"--uhf", "--start", start}, PublicEpc);
        EXPECT_EQ(run.ExitCode, 2) << start;
        EXPECT_EQ(run.Errors, QByteArray("cardcode-convert: --start needs a byte number from 1 (the EPC's first byte) "
                                         "to 62, not '") + start + "'\n");
    }
    // A start within 1 to 62 is a valid argument, so running past this tag is a problem of the
    // data, exit 1 and not 2. Start 9 is the last that fits: W34 then takes bytes 9 to 12.
    EXPECT_EQ(Convert({"--uhf", "--start", "62"}, PublicEpc).ExitCode, 1); // a 12-byte tag has no byte 62
    EXPECT_EQ(Convert({"--uhf", "--start", "9"}, PublicEpc).ExitCode, 0);
}

// Tags are flagged as tags: the same EPC again, and another tag a W26
// controller takes for the first.
TEST(UhfCommand, FlagsARepeatedEpcAndATagThatSendsTheSameW26)
{
    // The third tag ends in FF30EAF9 and the first in 0430EAF9: the last three bytes agree and the
    // fourth from the end does not, so the clash names W26 alone. Flags do not change the exit
    // code.
    const TRun run = Convert({"--uhf", "--format", "json"},
                             QByteArray(PublicEpc) + "\n" + PublicEpc + "\nE200000000000000FF30EAF9\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonArray tags = Json(run).array();
    ASSERT_EQ(tags.size(), 3);
    EXPECT_EQ(tags[1].toObject()["flags"].toString(), QString::fromUtf8("重覆 第1行"));
    EXPECT_EQ(tags[2].toObject()["flags"].toString(), QString::fromUtf8("衝突 第1行 (W26)"));
}

TEST(MatchCommand, NamesEachTransformWithItsKeyAndSentence)
{
    // 604701184 is 0x240B0200, the EPC's bytes 5 to 8, so a window of bytes is the one transform
    // that links the pair.
    const TRun run = Convert({"--match", PublicEpc, "604701184", "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonObject match = Json(run).object();
    const QJsonArray transforms = match["transforms"].toArray();
    ASSERT_EQ(transforms.size(), 1);
    EXPECT_EQ(transforms[0].toObject()["key"].toString(), "window");
    EXPECT_TRUE(transforms[0].toObject()["sentence"].toString().contains(QString::fromUtf8("第5–8位元組")));
    EXPECT_EQ(match["second"].toObject()["hex"].toString(), "240B0200");
}

TEST(MatchCommand, WhenNothingLinksThemBothNumbersStandOneAboveTheOther)
{
    // No link means exit 1, but the comparison is still printed. 1000 is 3E8 in hex and 1111101000
    // in binary; the shorter number is padded on the left with spaces so that digits of the same
    // place line up.
    const TRun run = Convert({"--match", "1", "1000"});
    EXPECT_EQ(run.ExitCode, 1);
    const QList<QByteArray> lines = run.Output.split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[1].startsWith("none\t"));
    EXPECT_EQ(lines[2], "hex 1\t  1");
    EXPECT_EQ(lines[3], "hex 2\t3E8");
    EXPECT_EQ(lines[4], "binary 1\t         1");
    EXPECT_EQ(lines[5], "binary 2\t1111101000");
}

TEST(FrameCommands, OptionsOfOneCommandAreRefusedWithAnother)
{
    // Each of these is a usage error with exit code 2: an option the command does not take, two
    // commands at once, and --match with one number where it needs a pair.
    EXPECT_EQ(Convert({"--decode", "2F623AE/26", "--reverse"}).ExitCode, 2);
    EXPECT_EQ(Convert({"--decode", "2F623AE/26", "--match", "1", "2"}).ExitCode, 2);
    EXPECT_EQ(Convert({"--match", "1"}).ExitCode, 2);
    EXPECT_EQ(Convert({"--decode", "2F623AE/26", "--bogus"}).Errors,
              "cardcode-convert: unknown option '--bogus' (see --help)\n");
}

#ifdef CARDCODE_READ_XLSX
TEST(FrameCommands, XlsxOfTagsIsReadBackAsTextCells)
{
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("tags.xlsx"));
    const TRun run = Convert({"--uhf", "--format", "xlsx", "--output", output}, PublicEpc);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonObject sheet = ReadBack(CARDCODE_READ_XLSX, output).object();
    // A2 as the frozen cell means that row 1, the header, stays in view.
    EXPECT_EQ(sheet["frozen"].toString(), "A2");
    const QJsonArray rows = sheet["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonArray header = rows[0].toArray();
    const QJsonArray tag = rows[1].toArray();
    for (int c = 0; c < header.size(); ++c) {
        if (header[c].toObject()["value"].toString() == QString::fromUtf8("W34卡號 (w34)")) {
            // No --start is given, so W34 is the last four bytes, 0x0430EAF9 = 70314745, padded to
            // ten digits. A numeric cell would lose the leading zeros, hence the check for type
            // "s".
            EXPECT_EQ(tag[c].toObject()["value"].toString(), "0070314745");
            EXPECT_EQ(tag[c].toObject()["type"].toString(), "s");
        }
    }
    EXPECT_EQ(tag[0].toObject()["value"].toString(), PublicEpc);
}
#endif

} // namespace
