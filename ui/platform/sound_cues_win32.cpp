#include "ui/platform/platform_sound_cues.h"

#include "ui/platform/tone_queue.h"

#include <windows.h>

namespace cardcode {
namespace {

class TWindowsSoundCues : public TSoundCues {
public:
    // Beep holds its caller for the tone's length: the queue's thread calls it.
    void Tone(std::uint32_t hertz, std::uint32_t milliseconds) override { m_tones.Play(hertz, milliseconds); }
    void SystemSound(std::uint32_t type) override { MessageBeep(type); }

private:
    TToneQueue m_tones{[](std::uint32_t hertz, std::uint32_t milliseconds) { Beep(hertz, milliseconds); }};
};

} // namespace

std::unique_ptr<TSoundCues> MakePlatformSoundCues()
{
    return std::make_unique<TWindowsSoundCues>();
}

} // namespace cardcode
