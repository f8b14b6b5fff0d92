#include "convert_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The lines of a text whose every line ends with lineEnd.
QList<QByteArray> Lines(const QByteArray& text, const QByteArray& lineEnd = "\n")
{
    QList<QByteArray> lines;
    using TSize = decltype(text.size()); // int in Qt 5
    for (TSize start = 0; start < text.size();) {
        const TSize end = text.indexOf(lineEnd, start);
        EXPECT_NE(end, -1) << "a last line without its line end";
        if (end < 0) break;
        lines << text.mid(start, end - start);
        start = end + lineEnd.size();
    }
    return lines;
}

class ConvertCommand : public testing::Test {
protected:
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(ConvertCommand, ExitsZeroWhenEveryLineConvertsAndWritesTsvByDefault)
{
    const TRun run = Convert({}, "1234567890\r\n077,30211\r\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QList<QByteArray> lines = Lines(run.Output);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("來源 (source)\t行 (line)\t輸入 (input)"));
    EXPECT_TRUE(lines[1].startsWith("-\t1\t1234567890\t已轉換"));
    EXPECT_TRUE(lines[1].contains("\t150,00722\t18838:00722\t"));
    EXPECT_TRUE(run.Errors.isEmpty());
}

TEST_F(ConvertCommand, ExitsOneWhenSomeLinesDidNotConvertAndStillWritesTheirRows)
{
    const TRun run = Convert({QStringLiteral("--format"), QStringLiteral("json")}, "42\nnot a card\n281474976710656\n");
    EXPECT_EQ(run.ExitCode, 1);
    const QJsonArray rows = QJsonDocument::fromJson(run.Output).array();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].toObject()["status"].toString(), "not-a-number");
    EXPECT_EQ(rows[2].toObject()["status"].toString(), "out-of-range");
    EXPECT_EQ(rows[2].toObject()["line"].toInt(), 3);
}

// A first line over a list of numbers is the list's header: it gets no
// row, so it is named where the operator sees it.
TEST_F(ConvertCommand, NamesTheLineItReadsAsTheHeader)
{
    const TRun run = Convert({}, "12345678g0\n1234567891\n");
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(Lines(run.Output).size(), 2);
    EXPECT_EQ(run.Errors.count('\n'), 1);
    EXPECT_EQ(run.Errors.trimmed(), "cardcode-convert: standard input: the first line, \"12345678g0\", is read as the "
                                    "list's header and not converted");
}

// Scripts run under any locale, or none at all (cron, ssh, a minimal
// system's root shell): Qt warns of one whose characters are not UTF-8,
// and names and cards go through as UTF-8 whatever it is.
TEST_F(ConvertCommand, WritesUtf8AndNothingOnStandardErrorUnderAnyLocale)
{
    const QString input = Write("卡號.txt", "00722\n");
    // A locale whose language cardcode speaks gives its words; any other,
    // the Traditional Chinese as written.
    const struct {
        std::vector<std::pair<QString, QString>> variables;
        const char* header;
        const char* status;
    } locales[] = {
        {{}, "來源 (source)\t", "已轉換"},
        {{{"LC_ALL", "C"}}, "來源 (source)\t", "已轉換"},
        {{{"LANG", "POSIX"}}, "來源 (source)\t", "已轉換"},
        {{{"LANG", "C.UTF-8"}, {"LC_ALL", "C"}}, "來源 (source)\t", "已轉換"},
        {{{"LANG", "en_US.ISO-8859-1"}}, "Source (source)\t", "converted"},
        {{{"LANG", "zz_ZZ.UTF-8"}}, "來源 (source)\t", "已轉換"},
        {{{"LANG", "zh_CN.GB18030"}}, "来源 (source)\t", "已转换"},
    };
    for (const auto& locale : locales) {
        QProcessEnvironment environment = EnvironmentWithoutLanguage();
        QString named;
        for (const auto& [name, value] : locale.variables) {
            environment.insert(name, value);
            named += name + "=" + value + " ";
        }
        const TRun run = Convert({input}, QByteArray(), environment);
        EXPECT_EQ(run.ExitCode, 0) << named.toStdString();
        EXPECT_EQ(run.Errors.toStdString(), "") << named.toStdString();
        const QList<QByteArray> lines = Lines(run.Output);
        ASSERT_EQ(lines.size(), 2) << named.toStdString();
        EXPECT_TRUE(lines[0].startsWith(locale.header)) << named.toStdString() << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(input.toUtf8() + "\t1\t00722\t" + locale.status)) << named.toStdString();
    }
}

// The tables speak the language of the system or the one chosen in the
// window; the JSON, for programs, is the same in every language.
TEST_F(ConvertCommand, TablesFollowTheLanguageAndJsonDoesNot)
{
    const QByteArray cards = "1234567890\n1,234\n1234567890\n";
    const struct {
        const char* language;
        const char* header;
        const char* repeat;
    } languages[] = {
        {"zh_TW.UTF-8", "來源 (source)\t行 (line)\t輸入 (input)\t狀態 (status)", "重覆 第1行"},
        {"zh_CN.UTF-8", "来源 (source)\t行 (line)\t输入 (input)\t状态 (status)", "重复 第1行"},
        {"en_US.UTF-8", "Source (source)\tLine (line)\tInput (input)\tStatus (status)", "repeats line 1"},
    };
    QByteArray json;
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        QProcessEnvironment environment = EnvironmentWithoutLanguage();
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(language.language));
        const TRun table = Convert({}, cards, environment);
        const QList<QByteArray> lines = Lines(table.Output);
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[0].startsWith(language.header)) << lines[0].toStdString();
        EXPECT_TRUE(lines[3].contains(language.repeat)) << lines[3].toStdString();

        const TRun run = Convert({QStringLiteral("--format=json")}, cards, environment);
        ASSERT_FALSE(QJsonDocument::fromJson(run.Output).isNull());
        if (json.isEmpty()) json = run.Output;
        EXPECT_EQ(run.Output.toStdString(), json.toStdString());
    }
    EXPECT_TRUE(json.contains("\"note\":\"有歧義")) << json.toStdString();
}

struct UsageCase {
    QStringList arguments;
    const char* said;
};

class ConvertUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(ConvertUsage, ExitsTwoWithOneLineOnStandardError)
{
    const TRun run = Convert(GetParam().arguments, "1\n");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Output.isEmpty());
    EXPECT_EQ(run.Errors.count('\n'), 1);
    EXPECT_TRUE(run.Errors.startsWith("cardcode-convert: ")) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains(GetParam().said)) << run.Errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, ConvertUsage,
    testing::Values(UsageCase{{"--format", "pdf"}, "unknown format 'pdf'"}, UsageCase{{"--colour"}, "unknown option"},
                    UsageCase{{"--output"}, "Missing value after '--output'"},
                    UsageCase{{"--format=xlsx"}, "xlsx needs --output"},
                    UsageCase{{"no-such-file.txt"}, "cannot read 'no-such-file.txt'"},
                    UsageCase{{"--output", "/no-such-folder/x.tsv"}, "cannot write '/no-such-folder/x.tsv'"}));

// A place no file can be written in that is not full says the system's
// reason, not a full disk.
TEST_F(ConvertCommand, AWriteRefusedForAnotherReasonThanRoomSaysThatReason)
{
    if (!QFileInfo(QStringLiteral("/proc/self")).exists()) GTEST_SKIP() << "no /proc here";
    for (const char* format : {"csv", "xlsx"}) {
        const QString output = QStringLiteral("/proc/cards.") + QString::fromLatin1(format);
        const TRun run = Convert({QStringLiteral("--format"), QString::fromLatin1(format), QStringLiteral("--output"), output}, "1\n");
        EXPECT_EQ(run.ExitCode, 2) << format;
        EXPECT_TRUE(run.Errors.contains("cannot write '" + output.toUtf8() + "'")) << run.Errors.toStdString();
        EXPECT_FALSE(run.Errors.contains("disk full")) << run.Errors.toStdString();
    }
}

TEST_F(ConvertCommand, ReadsFilesInOrderFlaggingAcrossThemWithStandardInputAsDash)
{
    const QString first = Write("a.txt", "Card\n1\n2\n");
    const TRun run = Convert({QStringLiteral("--format=json"), first, QStringLiteral("-")}, "2\n");
    EXPECT_EQ(run.ExitCode, 0);
    const QJsonArray rows = QJsonDocument::fromJson(run.Output).array();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toObject()["line"].toInt(), 2);
    const QJsonObject last = rows[2].toObject();
    EXPECT_EQ(last["file"].toString(), "-");
    EXPECT_EQ(last["repeatOf"].toInt(), 3);
    EXPECT_EQ(last["repeatOfFile"].toString(), first);
}

TEST_F(ConvertCommand, CsvIsWrittenToTheOutputFileWithAByteOrderMarkAndCrlf)
{
    const QString output = folder.filePath("cards.csv");
    const TRun run = Convert({QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("-o"), output},
                             "\xEF\xBB\xBF" "00722\n");
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Output.isEmpty());
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF來源 (source),行 (line)"));
    const QList<QByteArray> lines = Lines(csv, "\r\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(",00722,已轉換,整數,,722,0000000002D2,0000000722,\"000,00722\","));
}

// The workbook's library opens its files through the C library, in the
// system's code page: a temporary folder named in characters that code page
// lacks (a Chinese user name on an English Windows) must not stop a workbook.
TEST_F(ConvertCommand, XlsxIsWrittenWhateverTheTemporaryFolderIsNamed)
{
    const QString temporary = folder.filePath(QString::fromUtf8("王小明的暫存"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"TMP", "TEMP", "TMPDIR"}) {
        environment.insert(QString::fromLatin1(name), QDir::toNativeSeparators(temporary));
    }
    const QString output = folder.filePath(QString::fromUtf8("門禁卡號.xlsx"));
    const TRun run = Convert({QStringLiteral("--format=xlsx"), QStringLiteral("-o"), output}, "1234567890\n", environment);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    // A workbook is a zip holding its sheet; nothing is left behind.
    QFile workbook(output);
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    const QByteArray bytes = workbook.readAll();
    EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
    EXPECT_TRUE(bytes.contains("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(QDir(temporary).isEmpty());
}

TEST_F(ConvertCommand, BadInputGivesRowsOrNothingButNeverACrash)
{
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 7 % 256);
    const QByteArray megabyteLine(1 << 20, '7');
    struct Case {
        QByteArray input;
        int exitCode;
        int rows;
    };
    const Case cases[] = {
        {"", 1, 0}, {"\n\n\r\n", 1, 0}, {"Name,Card No\n,\n", 1, 0}, {"1\r2\r", 0, 2}, {"Card number\n", 1, 1},
        {binary, 2, 0}, {"42\n" + megabyteLine + "\n", 1, 2},
    };
    for (const Case& c : cases) {
        const TRun run = Convert({QStringLiteral("--format=json")}, c.input);
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.input.left(40).toStdString();
        const QJsonArray rows = QJsonDocument::fromJson(run.Output).array();
        EXPECT_EQ(rows.size(), c.rows) << c.input.left(40).toStdString();
    }
}

// This program's own export read back, in either language: each row's card
// as first read, whole (a 7-byte UID too) or as far as its form told it,
// and what did not read, as it did not.
TEST_F(ConvertCommand, ItsOwnExportReadsBackToTheSameCards)
{
    const QByteArray cards = "1234567890\n04A3C6CAE26180\n077,30211\n18838:00722\n0x0A004D7603\n1,234\n王小明\n";
    const TRun first = Convert({QStringLiteral("--format=json")}, cards);
    const QJsonArray before = QJsonDocument::fromJson(first.Output).array();
    ASSERT_EQ(before.size(), 7);
    for (const char* language : {"zh_TW.UTF-8", "en_US.UTF-8"}) {
        QProcessEnvironment environment = EnvironmentWithoutLanguage();
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(language));
        const QString exported = Write("exported.csv", Convert({QStringLiteral("--format=csv")}, cards, environment).Output);
        const TRun again = Convert({QStringLiteral("--format=json"), exported});
        const QJsonArray after = QJsonDocument::fromJson(again.Output).array();
        ASSERT_EQ(after.size(), before.size()) << language;
        for (int i = 0; i < static_cast<int>(before.size()); ++i) {
            const QJsonObject was = before[i].toObject();
            const QJsonObject is = after[i].toObject();
            for (const char* key : {"status", "card", "form", "knownBits"}) {
                EXPECT_EQ(is[key], was[key]) << language << " " << was["input"].toString().toStdString() << " " << key;
            }
            EXPECT_EQ(is["codes"], was["codes"]) << language << " " << was["input"].toString().toStdString();
        }
    }

    // Its card mended in Excel is the card read back, whatever its hex says.
    QByteArray mended = Convert({QStringLiteral("--format=csv")}, "0012345678\n").Output;
    // The card's column comes before 卡威's, which writes the same digits.
    const auto card = mended.indexOf(",12345678,");
    ASSERT_GE(card, 0);
    mended.replace(card, 10, ",12345679,");
    const QJsonArray read = QJsonDocument::fromJson(Convert({QStringLiteral("--format=json"), Write("mended.csv", mended)}).Output).array();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].toObject()["card"].toInt(), 12345679);

    // A line that did not convert in its list does not convert read back
    // out of it: its input alone would give another card.
    const QByteArray table = "工號\t卡號\t場碼\n1001\t0012345678\t099\n1002\t30211\t\n";
    const QString exported = Write("table.csv", Convert({QStringLiteral("--format=csv")}, table).Output);
    const QJsonArray again = QJsonDocument::fromJson(Convert({QStringLiteral("--format=json"), exported}).Output).array();
    ASSERT_EQ(again.size(), 2);
    for (const QJsonValue row : again) EXPECT_NE(row.toObject()["status"].toString(), "converted") << row.toObject()["input"].toString().toStdString();
}

// A table's card column: named by its header, or chosen by number or name;
// a name the header lacks ends with 1 and the columns it has.
TEST_F(ConvertCommand, ReadsATableByItsCardColumn)
{
    const QByteArray table = "工號\t姓名\t卡號\n1001\t王小明\t0012345678\n";
    TRun run = Convert({QStringLiteral("--format=json")}, table);
    EXPECT_EQ(run.ExitCode, 0);
    QJsonArray rows = QJsonDocument::fromJson(run.Output).array();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()["card"].toInt(), 12345678);
    EXPECT_TRUE(run.Errors.contains("the cards are read from column 3, \"卡號\"")) << run.Errors.toStdString();

    run = Convert({QStringLiteral("--format=json"), QStringLiteral("--column"), QStringLiteral("2")},
                  "1001,0012345678\n1002,42\n");
    rows = QJsonDocument::fromJson(run.Output).array();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toObject()["card"].toInt(), 42);

    run = Convert({QStringLiteral("--column=badge")}, "id,name\n1,x\n");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Errors, QString::fromUtf8("cardcode-convert: standard input: 清單的表頭沒有「badge」這一欄;它的欄位是 「id」、「name」\n").toUtf8());
    EXPECT_EQ(Convert({QStringLiteral("--column=0")}, "1\n").ExitCode, 2);

    // Two columns of numbers, neither named: no card is guessed.
    run = Convert({QStringLiteral("--format=json")}, "1001\t0012345678\n1002\t0012345679\n");
    EXPECT_EQ(run.ExitCode, 1);
    rows = QJsonDocument::fromJson(run.Output).array();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()["status"].toString(), "card-column-unknown");
    EXPECT_TRUE(rows[0].toObject()["card"].isNull());
    EXPECT_TRUE(run.Errors.contains("the card column is not known: columns 1, 2 all hold numbers"))
        << run.Errors.toStdString();
}

// What a line holds reaches JSON whole: quotes, backslashes, control
// characters and Chinese, as a JSON reader reads them back.
TEST_F(ConvertCommand, JsonHoldsEveryLineAsGiven)
{
    const QByteArray line = "42,\"王\\小明\",a note typed by hand\x01\tend";
    const TRun run = Convert({QStringLiteral("--format=json")}, line + "\n");
    QJsonParseError error{};
    const QJsonArray rows = QJsonDocument::fromJson(run.Output, &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Output.toStdString();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()["input"].toString(), QString::fromUtf8(line).trimmed());
}

// Numbers as 125 kHz and 13.56 MHz cards print them: an EM4100 ID and a
// 7-byte UID as hex without a prefix, first in the list, where no header is.
TEST_F(ConvertCommand, ReadsTheHexCardsPrintAsCards)
{
    const TRun run = Convert({QStringLiteral("--format=json")}, "0A004D7603\n04A3C6CAE26180\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(run.Output).array();
    ASSERT_EQ(rows.size(), 2) << run.Output.toStdString();
    const QJsonObject em = rows[0].toObject()["codes"].toObject();
    EXPECT_EQ(em["hex"].toString(), "000A004D7603");
    EXPECT_EQ(em["facilityCard"].toString(), "077,30211");
    const QJsonObject uid = rows[1].toObject()["codes"].toObject();
    EXPECT_EQ(uid["hex"].toString(), "04A3C6CAE26180");
    EXPECT_EQ(uid["aba10"].toString(), "3403833728");
    EXPECT_NE(rows[1].toObject()["note"].toString().indexOf(QStringLiteral("04A3C6CA")), -1);
}

TEST_F(ConvertCommand, GivesBothReadingsOfAUidOfDigitsAloneAmongUidsInHex)
{
    const TRun run = Convert({QStringLiteral("--format=json")}, "UID\n04A3C6CA\n12345678\nA1B2C3D4\n");
    EXPECT_EQ(run.ExitCode, 1);
    const QJsonArray rows = QJsonDocument::fromJson(run.Output).array();
    ASSERT_EQ(rows.size(), 3) << run.Output.toStdString();
    const QJsonObject digits = rows[1].toObject();
    EXPECT_EQ(digits["status"].toString(), "ambiguous");
    const QJsonArray readings = digits["readings"].toArray();
    ASSERT_EQ(readings.size(), 2);
    EXPECT_EQ(readings[0].toObject()["card"].toInt(), 12345678);
    EXPECT_EQ(readings[1].toObject()["form"].toString(), "hex");
    EXPECT_EQ(readings[1].toObject()["card"].toInt(), 0x12345678);
}

#ifdef CARDCODE_READ_CSV
// Lists as operators have them: Excel's "Unicode Text" (UTF-16 with a
// byte-order mark) under a heading, grouped digits, a facility code and card
// number written short, lines that read two ways, a name after a card, a
// trailing space, a negative number and a cell a spreadsheet would run.
TEST_F(ConvertCommand, ReadsListsAsOperatorsHaveThemAndWritesCsvSafeToOpen)
{
    const QString lines = QStringLiteral("Card No\r\n1,234,567,890\r\n77,30211\r\n1,234\r\n0001234567,王小明\r\n"
                                         "077,30211,李四,業務部\r\n-5\r\n42 \r\n=1+1\r\n18838:00722\r\n");
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : lines) utf16 += QByteArray(1, static_cast<char>(c.unicode() & 0xFF)) + static_cast<char>(c.unicode() >> 8);
    const QString list = Write("list.txt", utf16);

    const TRun json = Convert({QStringLiteral("--format=json"), list});
    EXPECT_EQ(json.ExitCode, 1);
    const QJsonArray rows = QJsonDocument::fromJson(json.Output).array();
    ASSERT_EQ(rows.size(), 9) << json.Output.toStdString();
    const char* statuses[] = {"converted", "converted", "ambiguous", "converted", "ambiguous",
                              "out-of-range", "converted", "not-a-number", "converted"};
    for (int i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].toObject()["status"].toString(), statuses[i]) << i;
    EXPECT_EQ(rows[0].toObject()["card"].toDouble(), 1234567890.0);
    EXPECT_EQ(rows[1].toObject()["codes"].toObject()["facilityCard"].toString(), "077,30211");
    EXPECT_EQ(rows[2].toObject()["readings"].toArray()[1].toObject()["cardNumber"].toInt(), 234);
    EXPECT_EQ(rows[3].toObject()["card"].toDouble(), 1234567.0);
    EXPECT_EQ(rows[6].toObject()["card"].toDouble(), 42.0);
    // The card's halves repeat the first card: the same card, not a clash.
    EXPECT_EQ(rows[8].toObject()["repeatOf"].toInt(), 2);
    EXPECT_TRUE(rows[8].toObject()["clashes"].toArray().isEmpty());

    const QString output = folder.filePath("cards.csv");
    ASSERT_EQ(Convert({QStringLiteral("--format=csv"), QStringLiteral("-o"), output, list}).ExitCode, 1);
    const QJsonArray table = ReadBack(CARDCODE_READ_CSV, output).array();
    ASSERT_EQ(table.size(), 10);
    const QJsonArray header = table[0].toArray();
    const auto column = [&](const char* title) {
        for (int c = 0; c < header.size(); ++c) {
            if (header[c].toString() == QString::fromUtf8(title)) return c;
        }
        return -1;
    };
    const int input = column("輸入 (input)");
    const int status = column("狀態 (status)");
    EXPECT_EQ(table[8].toArray()[input].toString(), "'=1+1");
    EXPECT_EQ(table[6].toArray()[input].toString(), "-5");
    EXPECT_EQ(table[3].toArray()[status].toString(), "有歧義");
}
#endif

#ifdef CARDCODE_READ_XLSX
// The workbook read back by openpyxl: every code is a text cell, leading
// zeros and all, under a frozen header row.
TEST_F(ConvertCommand, XlsxHoldsEveryCodeAsTextUnderAFrozenHeader)
{
    const QString output = folder.filePath(QString::fromUtf8("卡號.xlsx"));
    const TRun run = Convert({QStringLiteral("--format"), QStringLiteral("xlsx"), QStringLiteral("--output"), output},
                             "00722\n077,30211\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

    const QJsonObject sheet = ReadBack(CARDCODE_READ_XLSX, output).object();
    EXPECT_EQ(sheet["frozen"].toString(), "A2");
    const QJsonArray rows = sheet["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    const QJsonArray header = rows[0].toArray();
    const QJsonArray first = rows[1].toArray();
    const auto cell = [&](const QJsonArray& row, const char* title) {
        for (int c = 0; c < header.size(); ++c) {
            if (header[c].toObject()["value"].toString() == QString::fromUtf8(title)) return row[c].toObject();
        }
        return QJsonObject();
    };
    EXPECT_EQ(cell(first, "輸入 (input)")["value"].toString(), "00722");
    EXPECT_EQ(cell(first, "ABA碼 (8H10D)")["value"].toString(), "0000000722");
    EXPECT_EQ(cell(first, "卡威門禁機 (6H8D)")["value"].toString(), "00000722");
    for (const QJsonValue value : first) {
        const QJsonObject c = value.toObject();
        if (!c["value"].isNull()) {
            EXPECT_EQ(c["type"].toString(), "s") << c["value"].toVariant().toString().toStdString();
        }
    }
    EXPECT_EQ(cell(rows[2].toArray(), "W26場碼 (W26 facility code)")["value"].toString(), "077");
    for (const QJsonValue width : sheet["widths"].toArray()) EXPECT_GE(width.toDouble(), 6.0);
}

// The longest texts, the notes and flags, may all come late in a long list:
// the column is wide enough for them all the same.
TEST_F(ConvertCommand, XlsxFlagsColumnFitsFlagsFoundLateInTheList)
{
    QByteArray list;
    for (int card = 1; card <= 1500; ++card) list += QByteArray::number(card) + '\n';
    list += "1,234\n";
    const QString output = folder.filePath("late.xlsx");
    ASSERT_EQ(Convert({QStringLiteral("--format=xlsx"), QStringLiteral("-o"), output}, list).ExitCode, 1);

    const QJsonObject sheet = ReadBack(CARDCODE_READ_XLSX, output).object();
    const QJsonArray header = sheet["rows"].toArray()[0].toArray();
    ASSERT_EQ(header[5].toObject()["value"].toString(), QString::fromUtf8("標記 (flags)"));
    EXPECT_GE(sheet["widths"].toArray()[5].toDouble(), 40.0);
}
#endif

} // namespace
