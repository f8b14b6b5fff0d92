#include "core/ansi_codepage.h"

#include <cerrno>
#include <iconv.h>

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

    // Converts the whole text; each unconvertible or malformed unit of the
    // input (its length given by unitLength) becomes one "?".
    template <typename UnitLength>
    std::string Convert(std::string_view input, std::size_t maxOutput, UnitLength unitLength)
    {
        std::string output(maxOutput, '\0');
        if (!IsOpen()) return std::string(input.size(), '?');
        iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);

        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        while (inLeft > 0) {
            if (iconv(m_descriptor, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) break;
            if (errno == E2BIG || outLeft == 0) break;
            const std::size_t skip = unitLength(std::string_view(in, inLeft));
            in += skip;
            inLeft -= skip;
            *out++ = '?';
            --outLeft;
        }
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t m_descriptor;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the UTF-8 sequence at the start of text, or 1 for a byte that
// does not start a well-formed one.
std::size_t Utf8UnitLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 1;
    }
    return length;
}

// A Big5 lead byte takes its trail byte with it.
std::size_t Big5UnitLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    return lead >= 0x81 && text.size() >= 2 ? 2 : 1;
}

} // namespace

std::string ToAnsi(std::string_view utf8)
{
    // Every UTF-8 unit becomes at most as many code page bytes as it had.
    thread_local TConverter converter("CP950", "UTF-8");
    return converter.Convert(utf8, utf8.size(), Utf8UnitLength);
}

std::string FromAnsi(std::string_view ansi)
{
    thread_local TConverter converter("UTF-8", "CP950");
    return converter.Convert(ansi, ansi.size() * 3 / 2 + 4, Big5UnitLength);
}

} // namespace cardcode
