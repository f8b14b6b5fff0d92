#include "ui/platform/platform_sound_cues.h"

#include "ui/platform/alsa_tone.h"

#include <canberra.h>

namespace cardcode {
namespace {

class TLinuxSoundCues : public TSoundCues {
public:
    TLinuxSoundCues()
    {
        SilenceAlsaErrors();
        if (ca_context_create(&m_context) != CA_SUCCESS) m_context = nullptr;
    }
    ~TLinuxSoundCues() override
    {
        if (m_context) ca_context_destroy(m_context);
    }
    TLinuxSoundCues(const TLinuxSoundCues&) = delete;
    TLinuxSoundCues& operator=(const TLinuxSoundCues&) = delete;

    void Tone(std::uint32_t hertz, std::uint32_t milliseconds) override
    {
        PlayAlsaTone("default", hertz, milliseconds);
    }

    // The sound theme's names for the two alert sounds; playing is
    // asynchronous and a missing sound or device is no concern of ours.
    void SystemSound(std::uint32_t type) override
    {
        if (!m_context) return;
        const char* event = type == CriticalStopSound ? "dialog-error" : "message";
        ca_context_play(m_context, 0, CA_PROP_EVENT_ID, event, nullptr);
    }

private:
    ca_context* m_context = nullptr;
};

} // namespace

std::unique_ptr<TSoundCues> MakePlatformSoundCues()
{
    return std::make_unique<TLinuxSoundCues>();
}

} // namespace cardcode
