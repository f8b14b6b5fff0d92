#include "ui/platform/platform_sound_cues.h"

#include <windows.h>

namespace cardcode {
namespace {

class TWindowsSoundCues : public TSoundCues {
public:
    void Tone(std::uint32_t hertz, std::uint32_t milliseconds) override { Beep(hertz, milliseconds); }
    void SystemSound(std::uint32_t type) override { MessageBeep(type); }
};

} // namespace

std::unique_ptr<TSoundCues> MakePlatformSoundCues()
{
    return std::make_unique<TWindowsSoundCues>();
}

} // namespace cardcode
