/*
 * Makes a sine tone as 16-bit samples and plays it on an ALSA device. PlayAlsaTone blocks until
 * the tone has sounded, and gives up without a report when the device cannot be opened or set up.
 */
#include "ui/alsa_tone.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace cardcode {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Amplitude = 0.5 * 32767;
constexpr std::uint32_t FadeMilliseconds = 5;
constexpr unsigned LatencyMicroseconds = 50000;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void SilenceAlsaErrors()
{
    // The static's initialiser runs once, however often or from whichever thread this is called.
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
        // The gain climbs along a half cosine from 0 at the edge to 1, avoiding a click. With a
        // fade of 0 the test fails, so nothing is divided by zero.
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

    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, ToneSampleRate, 1,
                           LatencyMicroseconds) == 0) {
        const std::int16_t* next = samples.data();
        auto left = static_cast<snd_pcm_uframes_t>(samples.size());
        while (left > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm, next, left);
            // A successful recovery returns 0, so the loop tries the same samples again.
            if (written < 0) written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
            if (written < 0) break;
            next += written;
            left -= static_cast<snd_pcm_uframes_t>(written);
        }
        // Closing at once would cut off samples still in the device's buffer.
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
}

} // namespace cardcode
