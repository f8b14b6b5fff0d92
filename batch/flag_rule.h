#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace cardcode {

class TBatch;

// A clash of a row as its flags name it: the other row, and what the two
// share that a controller reads ("SOCA八碼、卡威門禁機", "W26").
struct TClashNote {
    std::size_t Other;
    std::string Shared;
};

// How a batch tells a repeat (the same card again) from a clash (another
// card that a controller takes for this one): cards by the bits each form
// of them shows, UHF tags by their EPC and the bytes a reader sends.
class TFlagRule {
public:
    virtual ~TFlagRule() = default;
    // Flags the row against the rows before it, through the batch's
    // MarkRepeat and MarkClash.
    virtual void Flag(TBatch& batch, std::size_t row) = 0;
    // Counts what the rows from `first` to `end` will take in its indexes,
    // a part at a time, before they are flagged one by one.
    virtual void CountRoom(const TBatch&, std::size_t, std::size_t) {}
    // Makes room for every row counted; throws std::bad_alloc when there is
    // none.
    virtual void MakeRoom() {}
    // Forgets the rows from `first` on, and what was counted, without
    // allocating.
    virtual void ForgetFrom(std::size_t first) noexcept = 0;
    virtual std::vector<TClashNote> ClashNotes(const TBatch& batch, std::size_t row) const = 0;
    // A row marked as matching several things before it: those rows, in order.
    virtual std::vector<std::size_t> SeveralMatches(const TBatch&, std::size_t) const { return {}; }
};

using TFlagRuleMaker = std::unique_ptr<TFlagRule> (*)();

// Cards: the rule a batch has unless it is given another.
std::unique_ptr<TFlagRule> MakeCardFlags();

} // namespace cardcode
