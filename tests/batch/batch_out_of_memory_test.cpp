#include "batch/batch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Allocations left before the next one fails; negative while no failure is
// planned. Only the tests below plan one.
long g_allocationsLeft = -1;
// Whether memory, once it runs out, stays out until the test gives it back.
bool g_staysShort = false;

} // namespace

// Every form of new and delete goes through these, so that memory taken by
// one form and given back by another always meets the same allocator.
void* operator new(std::size_t size)
{
    if (g_allocationsLeft == 0) {
        if (!g_staysShort) g_allocationsLeft = -1;
        throw std::bad_alloc();
    }
    if (g_allocationsLeft > 0) --g_allocationsLeft;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }

// Inlined where an object made by new is deleted, these look to GCC 14 like
// free() on memory from new; here new is malloc().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace cardcode {
namespace {

std::vector<TBatchRow> Rows(const std::vector<std::string>& lines, std::size_t source)
{
    return ReadLines({lines.begin(), lines.end()}, source, false).Rows;
}

// What the operator sees of a batch: every row's line, status and flags.
using TSeen = std::vector<std::tuple<std::size_t, std::size_t, TReadStatus, std::optional<std::size_t>,
                                     std::optional<std::size_t>, std::optional<std::size_t>>>;

TSeen Seen(const TBatch& batch)
{
    TSeen seen;
    for (const TBatchRow& row : batch.Rows()) {
        seen.emplace_back(row.Source, row.Line, row.Reading.Status, row.RepeatOf, row.Clash32, row.Clash24);
    }
    return seen;
}

// A list that runs out of memory at any point while it joins a batch leaves
// the batch as it was, and the batch flags the next list as if nothing had
// happened: a list too large for the computer costs the operator nothing,
// even when memory is still short while the batch undoes the list.
class BatchOutOfMemory : public testing::TestWithParam<bool> {};

TEST_P(BatchOutOfMemory, LeavesTheBatchAsItWasWhereverMemoryRunsOut)
{
    const std::vector<std::string> monday = {"1234567890", "x", "150,00722", "5076483", "1"};
    const std::vector<std::string> tuesday = {"1", "172848643", "077,30211", "1234567890", "281474976710656"};
    const std::vector<std::string> wednesday = {"172848643", "42", "18838:00722"};

    TBatch expected;
    expected.Add(Rows(monday, 0));
    const TSeen before = Seen(expected);
    expected.Add(Rows(wednesday, 2));

    bool failedSomewhere = false;
    for (long allocations = 0;; ++allocations) {
        TBatch batch;
        batch.Add(Rows(monday, 0));
        std::vector<TBatchRow> rows = Rows(tuesday, 1);
        g_allocationsLeft = allocations;
        g_staysShort = GetParam();
        try {
            batch.Add(std::move(rows));
        } catch (const std::bad_alloc&) {
            g_allocationsLeft = -1;
            failedSomewhere = true;
            ASSERT_EQ(Seen(batch), before) << "after failing at allocation " << allocations;
            batch.Add(Rows(wednesday, 2));
            ASSERT_EQ(Seen(batch), Seen(expected)) << "after failing at allocation " << allocations;
            continue;
        }
        g_allocationsLeft = -1;
        break;
    }
    EXPECT_TRUE(failedSomewhere);
}

INSTANTIATE_TEST_SUITE_P(Memory, BatchOutOfMemory, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& memory) {
                             return memory.param ? "StillShortWhileUndoing" : "BackAtOnce";
                         });

} // namespace
} // namespace cardcode
