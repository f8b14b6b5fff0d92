#pragma once

#include <bitset>
#include <cstdint>

namespace cardcode {

// The bits of a frame, up to 128: readers send 66-bit frames and some
// controllers take layouts of up to 80, past what one machine word holds.
// Two words rather than a compiler's 128-bit integer, which 32-bit Windows
// builds do not have. Bit 0 is the last bit sent, as format tables write
// their masks.
class TFrameBits {
public:
    static constexpr int Width = 128;

    constexpr TFrameBits() = default;
    // Implicit, so that the table's masks stay the numbers the public tables
    // print.
    constexpr TFrameBits(std::uint64_t low) : m_high(0), m_low(low) {}
    constexpr TFrameBits(std::uint64_t high, std::uint64_t low) : m_high(high), m_low(low) {}

    // Bits 0 to bits - 1 set.
    static constexpr TFrameBits LowOnes(int bits)
    {
        if (bits <= 0) return {};
        if (bits < 64) return {0, (std::uint64_t{1} << bits) - 1};
        if (bits == 64) return {0, ~std::uint64_t{0}};
        if (bits < Width) return {(std::uint64_t{1} << (bits - 64)) - 1, ~std::uint64_t{0}};
        return {~std::uint64_t{0}, ~std::uint64_t{0}};
    }
    static constexpr TFrameBits Bit(int index) { return TFrameBits(1) << index; }

    constexpr std::uint64_t High() const { return m_high; }
    constexpr std::uint64_t Low() const { return m_low; }
    constexpr bool Test(int index) const { return ((*this >> index).m_low & 1) != 0; }
    constexpr bool Any() const { return (m_high | m_low) != 0; }
    int Count() const
    {
        return static_cast<int>(std::bitset<64>(m_high).count() + std::bitset<64>(m_low).count());
    }

    friend constexpr TFrameBits operator<<(const TFrameBits& bits, int shift)
    {
        if (shift <= 0) return bits;
        if (shift >= Width) return {};
        if (shift >= 64) return {bits.m_low << (shift - 64), 0};
        return {bits.m_high << shift | bits.m_low >> (64 - shift), bits.m_low << shift};
    }
    friend constexpr TFrameBits operator>>(const TFrameBits& bits, int shift)
    {
        if (shift <= 0) return bits;
        if (shift >= Width) return {};
        if (shift >= 64) return {0, bits.m_high >> (shift - 64)};
        return {bits.m_high >> shift, bits.m_low >> shift | bits.m_high << (64 - shift)};
    }
    friend constexpr TFrameBits operator|(const TFrameBits& a, const TFrameBits& b) { return {a.m_high | b.m_high, a.m_low | b.m_low}; }
    friend constexpr TFrameBits operator&(const TFrameBits& a, const TFrameBits& b) { return {a.m_high & b.m_high, a.m_low & b.m_low}; }
    friend constexpr TFrameBits operator^(const TFrameBits& a, const TFrameBits& b) { return {a.m_high ^ b.m_high, a.m_low ^ b.m_low}; }
    constexpr TFrameBits operator~() const { return {~m_high, ~m_low}; }
    constexpr TFrameBits& operator|=(const TFrameBits& other) { return *this = *this | other; }
    friend constexpr bool operator==(const TFrameBits& a, const TFrameBits& b) { return a.m_high == b.m_high && a.m_low == b.m_low; }
    friend constexpr bool operator!=(const TFrameBits& a, const TFrameBits& b) { return !(a == b); }

private:
    std::uint64_t m_high = 0;
    std::uint64_t m_low = 0;
};

} // namespace cardcode
