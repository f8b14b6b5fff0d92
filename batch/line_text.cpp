#include "batch/line_text.h"

#include <cstring>
#include <new>
#include <utility>

namespace cardcode {

// On the heap, the first bytes hold the pointer and the four after it the
// length; memcpy keeps them free of alignment and aliasing rules.
static_assert(sizeof(char*) + sizeof(std::uint32_t) <= 15, "a pointer and a length fit before the length byte");

namespace {

// Apart, as on a 32-bit system no size is longer, and the test in place
// would be always true there.
bool FitsItsLength(std::uint64_t size) { return size <= 0xFFFFFFFFu; }

} // namespace

TLineText::TLineText(std::string_view text)
{
    if (text.size() < LengthByte) {
        std::memcpy(m_bytes, text.data(), text.size());
        m_bytes[LengthByte] = static_cast<char>(text.size());
        return;
    }
    if (!FitsItsLength(text.size())) throw std::bad_alloc();
    char* heap = new char[text.size()];
    std::memcpy(heap, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(m_bytes, &heap, sizeof heap);
    std::memcpy(m_bytes + sizeof heap, &size, sizeof size);
    m_bytes[LengthByte] = static_cast<char>(OnHeap);
}

TLineText::TLineText(TLineText&& other) noexcept
{
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    other.m_bytes[LengthByte] = 0;
}

TLineText& TLineText::operator=(const TLineText& other)
{
    if (this != &other) *this = TLineText(other);
    return *this;
}

TLineText& TLineText::operator=(TLineText&& other) noexcept
{
    if (this != &other) {
        if (IsOnHeap()) delete[] Heap();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.m_bytes[LengthByte] = 0;
    }
    return *this;
}

TLineText::~TLineText()
{
    if (IsOnHeap()) delete[] Heap();
}

char* TLineText::Heap() const
{
    char* heap = nullptr;
    std::memcpy(&heap, m_bytes, sizeof heap);
    return heap;
}

std::uint32_t TLineText::HeapSize() const
{
    std::uint32_t size = 0;
    std::memcpy(&size, m_bytes + sizeof(char*), sizeof size);
    return size;
}

std::string_view TLineText::View() const
{
    if (IsOnHeap()) return {Heap(), HeapSize()};
    return {m_bytes, static_cast<std::size_t>(static_cast<unsigned char>(m_bytes[LengthByte]))};
}

} // namespace cardcode
