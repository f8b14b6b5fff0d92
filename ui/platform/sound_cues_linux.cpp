#include "ui/platform/platform_sound_cues.h"

#include "ui/platform/alsa_tone.h"
#include "ui/platform/tone_queue.h"

#include <canberra.h>
#include <dlfcn.h>

namespace cardcode {
namespace {

// libcanberra, loaded when the first alert sound plays: linked, it and the
// codecs it brings would be loaded at every start, before the first frame.
struct TCanberra {
    decltype(&ca_context_create) Create = nullptr;
    decltype(&ca_context_destroy) Destroy = nullptr;
    decltype(&ca_context_play) Play = nullptr;

    bool Load()
    {
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return false;
        Create = reinterpret_cast<decltype(Create)>(dlsym(library, "ca_context_create"));
        Destroy = reinterpret_cast<decltype(Destroy)>(dlsym(library, "ca_context_destroy"));
        Play = reinterpret_cast<decltype(Play)>(dlsym(library, "ca_context_play"));
        return Create && Destroy && Play;
    }
};

class TLinuxSoundCues : public TSoundCues {
public:
    ~TLinuxSoundCues() override
    {
        if (m_context) m_canberra.Destroy(m_context);
    }

    // Played through ALSA on the queue's thread.
    void Tone(std::uint32_t hertz, std::uint32_t milliseconds) override { m_tones.Play(hertz, milliseconds); }

    // The sound theme's names for the two alert sounds; playing is
    // asynchronous and a missing sound or device is no concern of ours. The
    // context is made when first needed: it costs start-up time.
    void SystemSound(std::uint32_t type) override
    {
        if (!m_triedContext) {
            m_triedContext = true;
            SilenceAlsaErrors();
            if (!m_canberra.Load() || m_canberra.Create(&m_context) != CA_SUCCESS) m_context = nullptr;
        }
        if (!m_context) return;
        const char* event = type == CriticalStopSound ? "dialog-error" : "message";
        m_canberra.Play(m_context, 0, CA_PROP_EVENT_ID, event, nullptr);
    }

private:
    TCanberra m_canberra;
    ca_context* m_context = nullptr;
    bool m_triedContext = false;
    // Last, so that it is gone (its closing tone played) before the rest.
    TToneQueue m_tones{[](std::uint32_t hertz, std::uint32_t milliseconds) {
        PlayAlsaTone("default", hertz, milliseconds);
    }};
};

} // namespace

std::unique_ptr<TSoundCues> MakePlatformSoundCues()
{
    return std::make_unique<TLinuxSoundCues>();
}

} // namespace cardcode
