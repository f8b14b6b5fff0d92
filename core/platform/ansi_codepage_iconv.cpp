#include "core/platform/ansi_codepage.h"

#include <iconv.h>

#include <array>

namespace cardcode {
namespace {

// One converter per direction and thread: iconv_open is far dearer than a
// conversion, and a descriptor must not be shared between threads.
class TConverter {
public:
    TConverter(const char* to, const char* from) : m_descriptor(iconv_open(to, from)) {}
    ~TConverter()
    {
        if (IsOpen()) iconv_close(m_descriptor);
    }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    bool IsOpen() const { return m_descriptor != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of input as converts cleanly from its start, leaving
    // input at the first unit that does not; returns the bytes written.
    std::size_t Convert(std::string_view& input, char* output, std::size_t outputSize)
    {
        iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output;
        std::size_t outLeft = outputSize;
        iconv(m_descriptor, &in, &inLeft, &out, &outLeft);
        input.remove_prefix(input.size() - inLeft);
        return outputSize - outLeft;
    }

private:
    iconv_t m_descriptor;
};

// A Big5 lead byte takes its trail byte with it.
std::size_t Big5UnitLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    return lead >= 0x81 && text.size() >= 2 ? 2 : 1;
}

} // namespace

std::string ScalarToAnsi(char32_t scalar)
{
    thread_local TConverter converter("CP950", "UTF-32LE");
    if (!converter.IsOpen()) return {};
    const std::array<char, 4> utf32 = {static_cast<char>(scalar & 0xFF), static_cast<char>((scalar >> 8) & 0xFF),
                                       static_cast<char>((scalar >> 16) & 0xFF), static_cast<char>(scalar >> 24)};
    std::string_view input(utf32.data(), utf32.size());
    std::array<char, 8> output{};
    const std::size_t written = converter.Convert(input, output.data(), output.size());
    // glibc drops some characters (the tag block among them) without a
    // word: nothing written is as good as a refusal.
    if (!input.empty() || written == 0) return {};
    return std::string(output.data(), written);
}

std::string FromAnsi(std::string_view ansi)
{
    thread_local TConverter converter("UTF-8", "CP950");
    if (!converter.IsOpen()) return std::string(ansi.size(), '?');
    std::string utf8(ansi.size() * 3 / 2 + 4, '\0');
    std::size_t used = 0;
    while (!ansi.empty()) {
        used += converter.Convert(ansi, utf8.data() + used, utf8.size() - used);
        if (ansi.empty()) break;
        ansi.remove_prefix(Big5UnitLength(ansi));
        utf8[used++] = '?';
    }
    utf8.resize(used);
    return utf8;
}

} // namespace cardcode
