#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cardcode {

// The text of a line of a list, as a row keeps it: sixteen bytes, where a
// std::string takes thirty-two, holding a card's line (up to 15 bytes) in
// place and a longer one, a table's line with names, on the heap at its
// exact size. A list of millions of lines keeps one per line.
class TLineText {
public:
    TLineText() { m_bytes[LengthByte] = 0; }
    TLineText(std::string_view text);
    TLineText(const std::string& text) : TLineText(std::string_view(text)) {}
    TLineText(const char* text) : TLineText(std::string_view(text)) {}
    TLineText(const TLineText& other) : TLineText(other.View()) {}
    TLineText(TLineText&& other) noexcept;
    TLineText& operator=(const TLineText& other);
    TLineText& operator=(TLineText&& other) noexcept;
    ~TLineText();

    std::string_view View() const;
    operator std::string_view() const { return View(); }
    std::string String() const { return std::string(View()); }
    bool empty() const { return View().empty(); }

    friend bool operator==(const TLineText& a, std::string_view b) { return a.View() == b; }
    friend bool operator!=(const TLineText& a, std::string_view b) { return a.View() != b; }

private:
    static constexpr std::size_t LengthByte = 15;
    static constexpr unsigned char OnHeap = 0xFF;
    bool IsOnHeap() const { return static_cast<unsigned char>(m_bytes[LengthByte]) == OnHeap; }
    char* Heap() const;
    std::uint32_t HeapSize() const;

    char m_bytes[16];
};

} // namespace cardcode
