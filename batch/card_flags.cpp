#include "batch/batch.h"

#include "core/translatable.h"
#include "batch/card_formats.h"
#include "batch/flag_index.h"
#include "batch/flag_rule.h"

#include <algorithm>

namespace cardcode {
namespace {

std::uint32_t Low32(const TCardReading& reading) { return static_cast<std::uint32_t>(reading.Value); }
std::int64_t WholeCard(const TCardReading& reading) { return reading.Value; }

// The same card, as far as the less complete of two forms shows it: whole
// cards by value, printed halves by their 32 bits, printed facility codes
// and card numbers by their 24; any form knowing 32 bits, any form at all.
// A clash: whole cards alike in their low 32 bits, cards knowing 32 bits
// alike in their low 24.
class TCardFlags : public TFlagRule {
public:
    void Flag(TBatch& batch, std::size_t index) override
    {
        const TCardReading card = batch.Rows()[index].Reading;
        const std::uint32_t low32 = Low32(card);
        const std::uint32_t low24 = low32 & 0xFFFFFF;
        const auto repeats = [&](const auto& cards, auto key) {
            if (const auto first = cards.Find(key)) batch.MarkRepeat(index, *first);
        };
        // Whether the cards before that a form of fewer bits matches are
        // this card alone: a printed "188,24910" under two cards alike in
        // their low 24 bits is a repeat of neither.
        const auto onlyThisCard = [&](const auto& groups, std::uint32_t key, auto compared) {
            return groups.EveryDistinctRow(key, [&](std::size_t other) {
                return compared(batch.Rows()[other].Reading) == compared(card);
            });
        };
        const auto severalCards = [&](const auto& groups, std::uint32_t key) {
            if (groups.DistinctCount(key) < 2) return false;
            batch.MarkMatchesSeveral(index);
            return true;
        };
        switch (card.Form) {
        case TCardForm::Integer:
            repeats(m_wholeCards, card.Value);
            if (onlyThisCard(m_low32, low32, WholeCard)) repeats(m_halves, low32);
            if (onlyThisCard(m_low24, low24, Low32)) repeats(m_facilityCards, low24);
            m_wholeCards.Claim(card.Value, index);
            break;
        case TCardForm::Halves:
        case TCardForm::ReversedHalves:
            if (!severalCards(m_low32, low32)) {
                repeats(m_known32, low32);
                if (onlyThisCard(m_low24, low24, Low32)) repeats(m_facilityCards, low24);
            }
            m_halves.Claim(low32, index);
            break;
        case TCardForm::FacilityCard:
            if (m_low24.DistinctCount(low24) > 0 && CardsOf24(batch, low24).size() > 1) {
                batch.MarkMatchesSeveral(index);
            } else {
                repeats(m_known24, low24);
            }
            m_facilityCards.Claim(low24, index);
            break;
        }
        if (card.KnownBits >= 32) m_known32.Claim(low32, index);
        m_known24.Claim(low24, index);

        const auto clashIn = [&](auto& groups, std::uint32_t key, auto compared,
                                 TRowLink TBatchRow::*clash) {
            groups.Add(
                key, index, [&](std::size_t other) { return compared(batch.Rows()[other].Reading) != compared(card); },
                [&](std::size_t other) { batch.MarkClash(index, other, clash); });
        };
        if (card.Form == TCardForm::Integer) {
            clashIn(m_low32, low32, WholeCard, &TBatchRow::Clash32);
        }
        if (card.KnownBits >= 32) clashIn(m_low24, low24, Low32, &TBatchRow::Clash24);
    }

    void CountRoom(const TBatch& batch, std::size_t first, std::size_t end) override
    {
        for (std::size_t row = first; row < end; ++row) {
            const TCardReading& card = batch.Rows()[row].Reading;
            // Only converted rows are counted. The counts add up over several calls until MakeRoom
            // uses them.
            if (card.Status != TReadStatus::Converted) continue;
            ++m_needed.Cards;
            m_needed.Whole += card.Form == TCardForm::Integer;
            m_needed.Halves += card.Form == TCardForm::Halves || card.Form == TCardForm::ReversedHalves;
            m_needed.FacilityCards += card.Form == TCardForm::FacilityCard;
            m_needed.Known32 += card.KnownBits >= 32;
        }
    }

    void MakeRoom() override
    {
        m_wholeCards.Reserve(m_needed.Whole);
        m_halves.Reserve(m_needed.Halves);
        m_facilityCards.Reserve(m_needed.FacilityCards);
        m_known32.Reserve(m_needed.Known32);
        m_known24.Reserve(m_needed.Cards);
        // The groups take the sizes of what Flag adds to them: whole cards to the first, rows
        // knowing 32 bits to the second.
        m_low32.Reserve(m_needed.Whole);
        m_low24.Reserve(m_needed.Known32);
        m_needed = {};
    }

    void ForgetFrom(std::size_t first) noexcept override
    {
        // Counts not yet used are dropped too, as they may include rows now forgotten.
        m_needed = {};
        m_wholeCards.ForgetFrom(first);
        for (auto* cards : {&m_halves, &m_facilityCards, &m_known32, &m_known24}) cards->ForgetFrom(first);
        for (auto* groups : {&m_low32, &m_low24}) groups->ForgetFrom(first);
    }

    // The formats the two cards share. Cards alike in their low 32 bits look
    // the same in every format that does not show the whole card: saying so
    // reads better than the list.
    std::vector<TClashNote> ClashNotes(const TBatch& batch, std::size_t row) const override
    {
        std::vector<TClashNote> notes;
        const TBatchRow& flagged = batch.Rows()[row];
        // At most one note for each kind of clash, the one in 32 bits first.
        for (const auto& clash : {flagged.Clash32, flagged.Clash24}) {
            if (!clash) continue;
            const std::vector<std::size_t> shared = batch.SharedFormats(row, *clash);
            const auto knows32 = [&](std::size_t r) { return batch.Rows()[r].Reading.KnownBits >= 32; };
            std::size_t formatsOf32Bits = 0;
            for (const TCardFormat& format : CardFormats) formatsOf32Bits += format.BitsNeeded <= 32 ? 1 : 0;
            std::string text;
            // The short wording needs both rows to know 32 bits and the shared formats to be as
            // many as those needing 32 bits or fewer. Otherwise the formats are listed by name.
            if (knows32(row) && knows32(*clash) && shared.size() == formatsOf32Bits) {
                text = OperatorText("batch", "每種門禁格式都相同");
            } else {
                for (std::size_t i = 0; i < shared.size(); ++i) {
                    if (i > 0) text += OperatorText("batch", "、");
                    text += TranslatedText("batch", std::string(CardFormats[shared[i]].Chinese).c_str());
                }
            }
            notes.push_back({*clash, std::move(text)});
        }
        return notes;
    }

    std::vector<std::size_t> SeveralMatches(const TBatch& batch, std::size_t row) const override
    {
        const TCardReading& card = batch.Rows()[row].Reading;
        std::vector<std::size_t> rows = card.Form == TCardForm::FacilityCard ? CardsOf24(batch, Low32(card) & 0xFFFFFF)
                                                                              : m_low32.DistinctRows(Low32(card));
        rows.erase(std::remove_if(rows.begin(), rows.end(), [row](std::size_t other) { return other >= row; }),
                   rows.end());
        return rows;
    }

private:
    // The different cards before that a form of 24 bits matches, a row
    // each: cards alike in their low 32 bits are one in the low 24 bits'
    // groups, yet several cards.
    std::vector<std::size_t> CardsOf24(const TBatch& batch, std::uint32_t low24) const
    {
        std::vector<std::size_t> rows;
        for (const std::size_t row : m_low24.DistinctRows(low24)) {
            const std::vector<std::size_t> whole = m_low32.DistinctRows(Low32(batch.Rows()[row].Reading));
            if (whole.size() > 1) {
                rows.insert(rows.end(), whole.begin(), whole.end());
            } else {
                rows.push_back(row);
            }
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    struct TNeeded {
        std::size_t Cards = 0, Whole = 0, Halves = 0, FacilityCards = 0, Known32 = 0;
    };
    TNeeded m_needed;
    TFirstRows<std::int64_t> m_wholeCards;
    TFirstRows<std::uint32_t> m_halves;
    TFirstRows<std::uint32_t> m_facilityCards;
    // This and the next index cut across the forms: rows knowing at least 32 bits here, every
    // flagged row by 24 bits there.
    TFirstRows<std::uint32_t> m_known32;
    TFirstRows<std::uint32_t> m_known24;
    TClashGroups<std::uint32_t> m_low32;
    TClashGroups<std::uint32_t> m_low24;
};

} // namespace

std::unique_ptr<TFlagRule> MakeCardFlags()
{
    return std::make_unique<TCardFlags>();
}

} // namespace cardcode
