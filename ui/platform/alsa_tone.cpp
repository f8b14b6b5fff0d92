#include "ui/platform/alsa_tone.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <thread>

namespace cardcode {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Amplitude = 0.5 * 32767;
constexpr std::uint32_t FadeMilliseconds = 5;
constexpr unsigned LatencyMicroseconds = 50000;
constexpr std::chrono::milliseconds GracePeriod{250};
constexpr std::chrono::milliseconds DrainPoll{1};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void SilenceAlsaErrors()
{
    static const bool silenced = [] {
        snd_lib_error_set_handler(IgnoreAlsaError);
        return true;
    }();
    (void)silenced;
}

std::vector<std::int16_t> ToneSamples(std::uint32_t hertz, std::uint32_t milliseconds)
{
    const std::size_t count = std::size_t{ToneSampleRate} * milliseconds / 1000;
    const std::size_t fade =
        std::min<std::size_t>(std::size_t{ToneSampleRate} * FadeMilliseconds / 1000, count / 4);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        double gain = 1.0;
        const std::size_t fromEdge = std::min(i, count - 1 - i);
        if (fromEdge < fade) gain = 0.5 - 0.5 * std::cos(Pi * static_cast<double>(fromEdge) / static_cast<double>(fade));
        const double phase = 2 * Pi * static_cast<double>(hertz) * static_cast<double>(i) / ToneSampleRate;
        samples[i] = static_cast<std::int16_t>(std::lround(Amplitude * gain * std::sin(phase)));
    }
    return samples;
}

void PlayAlsaTone(const std::string& device, std::uint32_t hertz, std::uint32_t milliseconds)
{
    SilenceAlsaErrors();
    const std::vector<std::int16_t> samples = ToneSamples(hertz, milliseconds);
    if (samples.empty()) return;

    // A device another program holds would keep a blocking open waiting
    // until that program lets go, and the window frozen with it: the tool
    // stays silent instead. Writing and draining wait, but never longer
    // than the tone could take.
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds) +
                          std::chrono::microseconds(LatencyMicroseconds) + GracePeriod;
    const auto timeLeft = [&deadline] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    };
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, ToneSampleRate, 1,
                           LatencyMicroseconds) == 0) {
        const std::int16_t* next = samples.data();
        auto left = static_cast<snd_pcm_uframes_t>(samples.size());
        while (left > 0 && timeLeft() > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm, next, left);
            if (written == -EAGAIN) {
                snd_pcm_wait(pcm, timeLeft());
                continue;
            }
            if (written < 0) written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
            if (written < 0) break;
            next += written;
            left -= static_cast<snd_pcm_uframes_t>(written);
        }
        // Without blocking, drain only starts draining; what is left when
        // the time is up is dropped. The software mixer (dmix) notices that
        // it has played everything only when asked where it stands, which
        // avail_update does.
        if (snd_pcm_drain(pcm) == -EAGAIN) {
            while (timeLeft() > 0 && snd_pcm_avail_update(pcm) >= 0 && snd_pcm_state(pcm) == SND_PCM_STATE_DRAINING) {
                std::this_thread::sleep_for(DrainPoll);
            }
        }
    }
    snd_pcm_close(pcm);
}

} // namespace cardcode
