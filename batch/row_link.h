#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace cardcode {

// A row a flag points to, or none: a list of millions of rows keeps three
// of these in each row, so each takes four bytes, not an optional's
// sixteen. A batch never holds as many rows as the largest value.
class TRowLink {
public:
    TRowLink() = default;
    TRowLink(std::size_t row) : m_row(static_cast<std::uint32_t>(row)) {}

    bool has_value() const { return m_row != None; }
    explicit operator bool() const { return has_value(); }
    std::size_t operator*() const { return m_row; }
    void reset() { m_row = None; }
    operator std::optional<std::size_t>() const { return has_value() ? std::optional<std::size_t>(m_row) : std::nullopt; }

    friend bool operator==(TRowLink a, TRowLink b) { return a.m_row == b.m_row; }
    friend bool operator!=(TRowLink a, TRowLink b) { return a.m_row != b.m_row; }
    friend bool operator==(TRowLink a, std::nullopt_t) { return !a.has_value(); }

    // A batch holds fewer rows than this; the values above it mark none,
    // and in the flags' indexes, empty and forgotten slots.
    static constexpr std::size_t Limit = std::numeric_limits<std::uint32_t>::max() - 15;

private:
    static constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t m_row = None;
};

} // namespace cardcode
