#include "literal_duplicate_scan.h"
#include "recording_log_field.h"

#include "core/card_codes.h"
#include "log/conversion_log.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Bytes become a log and a run of cards: each byte picks a line from a small
// alphabet (so repeats are common), a card, or a hand edit of a few lines.
class TByteReader {
public:
    TByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_next < m_size; }
    unsigned Next() { return More() ? m_data[m_next++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
};

std::int64_t Card(unsigned byte)
{
    const std::int64_t cards[] = {1, 2, 1234567890, 42};
    return cards[byte % 4];
}

std::string Line(unsigned byte)
{
    const cardcode::TCardCodes codes = cardcode::BuildCardCodes(Card(byte >> 2));
    switch (byte % 6) {
    case 0: return codes.Aba10 + "  轉成  " + codes.SoyalCode;
    case 1: return codes.Aba10 + "   重覆 " + std::to_string((byte >> 4) % 10);
    case 2: return "記錄:";
    case 3: return "";
    default: return std::string(1, static_cast<char>('a' + byte % 3));
    }
}

bool SameLog(const cardcode::TRecordingLogField& a, const cardcode::TRecordingLogField& b)
{
    return a.lines == b.lines && a.tones == b.tones && a.conversionCaption == b.conversionCaption &&
           a.duplicateCaption == b.duplicateCaption;
}

} // namespace

// The product's scan against the literal rule: the same lines, tones,
// counters and answer on every log where the literal rule ends, and against
// the literal rule with the product's stop where it does not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TByteReader bytes(data, size);
    cardcode::TRecordingLogField product;
    cardcode::TRecordingLogField reference;
    cardcode::TConversionLog log(product);
    int cards = 0;
    while (bytes.More() && cards < 64) {
        const unsigned command = bytes.Next();
        if (command < 32) {
            // The operator's typing: a few lines somewhere replaced by others,
            // or (rarely) the whole log.
            const std::size_t first = command == 0 ? 0 : bytes.Next() % 16;
            const std::size_t removed = command == 0 ? product.lines.size() : bytes.Next() % 4;
            std::vector<std::string> lines(command % 12);
            for (std::string& line : lines) line = Line(bytes.Next());
            product.EditByHand(first, removed, lines);
            reference.EditByHand(first, removed, lines);
            continue;
        }
        ++cards;
        const cardcode::TCardCodes codes = cardcode::BuildCardCodes(Card(command));
        cardcode::TRecordingLogField literal = reference;
        const auto literalResult = cardcode::LiteralAppendConversion(literal, codes, false, 100000);
        const auto referenceResult = cardcode::LiteralAppendConversion(reference, codes, true);
        if (!referenceResult) std::abort();
        if (literalResult && (*literalResult != *referenceResult || !SameLog(literal, reference))) std::abort();
        if (log.AppendConversion(codes) != *referenceResult || !SameLog(product, reference)) std::abort();
    }
    return 0;
}
