#include "cli/platform/utf8_locale.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace cardcode {

namespace {

bool IsUtf8(const char* encoding)
{
    return strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "utf8") == 0;
}

// The same language without its encoding and variant ("de_DE.ISO-8859-1",
// "de_DE@euro"), in UTF-8.
std::string Utf8Twin(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of(".@")) + ".UTF-8";
}

} // namespace

// Qt applies the environment's locale itself, setlocale(LC_ALL, ""), and
// warns when its characters are not UTF-8; so the environment is changed,
// and the process's own locale with it for when the environment names a
// locale this machine lacks and Qt's setlocale() changes nothing.
void UseUtf8Locale()
{
    if (std::setlocale(LC_ALL, "") && IsUtf8(nl_langinfo(CODESET))) return;
    for (const std::string& locale : {Utf8Twin(std::setlocale(LC_CTYPE, nullptr)), std::string("C.UTF-8")}) {
        if (!std::setlocale(LC_CTYPE, locale.c_str())) continue;
        const char* all = std::getenv("LC_ALL");
        // LC_ALL outranks LC_CTYPE, and LC_CTYPE outranks LANG.
        setenv(all && *all ? "LC_ALL" : "LC_CTYPE", locale.c_str(), 1);
        return;
    }
}

} // namespace cardcode
