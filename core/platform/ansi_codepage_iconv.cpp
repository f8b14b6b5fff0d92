#include "core/platform/ansi_codepage.h"

#include <iconv.h>

#include <array>
#include <cerrno>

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

    struct TConverted {
        std::size_t Written = 0;
        bool OutputFull = false;
    };

    // Converts as much of input as converts cleanly from its start, leaving
    // input at the first unit that does not or that found no room.
    TConverted Convert(std::string_view& input, char* output, std::size_t outputSize)
    {
        iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output;
        std::size_t outLeft = outputSize;
        const bool stopped = iconv(m_descriptor, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        input.remove_prefix(input.size() - inLeft);
        return {outputSize - outLeft, stopped && errno == E2BIG};
    }

private:
    iconv_t m_descriptor;
};

// A Big5 lead byte takes its trail byte with it, where there is one: a
// lead byte before a digit or a comma leaves them be.
std::size_t Big5UnitLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x81 || lead == 0xFF || text.size() < 2) return 1;
    const auto trail = static_cast<unsigned char>(text[1]);
    return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE) ? 2 : 1;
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
    const std::size_t written = converter.Convert(input, output.data(), output.size()).Written;
    // glibc drops some characters (the tag block among them) without a
    // word: nothing written is as good as a refusal.
    if (!input.empty() || written == 0) return {};
    return std::string(output.data(), written);
}

std::string FromAnsi(std::string_view ansi)
{
    thread_local TConverter converter("UTF-8", "CP950");
    if (!converter.IsOpen()) return std::string(ansi.size(), '?');
    // Most text is Big5 pairs, three UTF-8 bytes each; a single byte can
    // also come out as three, so the room is grown when iconv runs out of it.
    std::string utf8(ansi.size() * 3 / 2 + 4, '\0');
    std::size_t used = 0;
    while (!ansi.empty()) {
        const auto converted = converter.Convert(ansi, utf8.data() + used, utf8.size() - used);
        used += converted.Written;
        if (converted.OutputFull || used == utf8.size()) {
            utf8.resize(utf8.size() * 2);
            continue;
        }
        if (ansi.empty()) break;
        ansi.remove_prefix(Big5UnitLength(ansi));
        utf8[used++] = '?';
    }
    utf8.resize(used);
    return utf8;
}

} // namespace cardcode
