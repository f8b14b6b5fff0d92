#include "literal_duplicate_scan.h"
#include "recording_log_field.h"

#include "core/card_codes.h"
#include "log/conversion_log.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// Small alphabets so that repeats are common: a few cards, their conversion
// and report lines with small indices, the headers, empty lines and a
// hand-typed word.
class LogGenerator {
public:
    explicit LogGenerator(unsigned seed) : m_random(seed) {}

    std::int64_t Card() { return Pick<std::int64_t>({1, 2, 1234567890}); }

    std::string Line()
    {
        const TCardCodes codes = BuildCardCodes(Card());
        switch (m_random() % 6) {
        case 0: return codes.Aba10 + "  轉成  " + codes.SoyalCode;
        case 1:
        case 2: return codes.Aba10 + "   重覆 " + std::to_string(m_random() % 9);
        case 3: return Pick<std::string>({"記錄:", "記錄  03:45"});
        case 4: return "";
        default: return "x";
        }
    }

    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines(m_random() % 9);
        for (std::string& line : lines) line = Line();
        return lines;
    }

    bool OneIn(unsigned n) { return m_random() % n == 0; }
    std::size_t Below(std::size_t n) { return m_random() % n; }

private:
    template <typename T>
    T Pick(std::initializer_list<T> choices)
    {
        return *(choices.begin() + m_random() % choices.size());
    }

    std::mt19937 m_random;
};

void ExpectSameLog(const TRecordingLogField& actual, const TRecordingLogField& expected)
{
    EXPECT_EQ(actual.lines, expected.lines);
    EXPECT_EQ(actual.tones, expected.tones);
    EXPECT_EQ(actual.conversionCaption, expected.conversionCaption);
    EXPECT_EQ(actual.duplicateCaption, expected.duplicateCaption);
}

// The product's scan against the literal pairwise rule, card after card,
// with the operator editing the log by hand now and then.
TEST(DuplicateScan, MatchesTheLiteralRuleOnGeneratedLogs)
{
    int neverEnding = 0;
    for (unsigned seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(seed);
        LogGenerator generate(seed);
        TRecordingLogField product;
        TRecordingLogField reference;
        TConversionLog log(product);
        for (int card = 0; card < 12; ++card) {
            if (card == 0 || generate.OneIn(4)) {
                const std::vector<std::string> lines = generate.Lines();
                product.EditByHand(lines);
                reference.EditByHand(lines);
            }
            // A few edits of a few lines between two cards, as typing makes.
            while (generate.OneIn(3)) {
                const std::size_t first = generate.Below(product.lines.size() + 2);
                const std::size_t removed = generate.Below(3);
                std::vector<std::string> added(generate.Below(3));
                for (std::string& line : added) line = generate.Line();
                product.EditByHand(first, removed, added);
                reference.EditByHand(first, removed, added);
            }
            const TCardCodes codes = BuildCardCodes(generate.Card());

            TRecordingLogField literal = reference;
            const std::optional<bool> literalResult = LiteralAppendConversion(literal, codes, false, 20000);
            const std::optional<bool> referenceResult = LiteralAppendConversion(reference, codes, true);
            ASSERT_TRUE(referenceResult.has_value());
            if (literalResult) {
                // Where the rule as written ends, the amendment changes nothing.
                ASSERT_EQ(literalResult, referenceResult);
                ExpectSameLog(reference, literal);
            } else {
                ++neverEnding;
            }

            ASSERT_EQ(log.AppendConversion(codes), *referenceResult);
            ExpectSameLog(product, reference);
            if (testing::Test::HasFailure()) return;
        }
    }
    // The generator must reach the logs that never settle, or the amendment goes untested.
    EXPECT_GT(neverEnding, 10);
}

} // namespace
} // namespace cardcode
