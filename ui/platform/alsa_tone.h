#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cardcode {

inline constexpr unsigned ToneSampleRate = 48000;

// Mono 16-bit samples of a sine tone, with short raised-cosine fades at both
// ends so that it starts and stops without a click.
std::vector<std::int16_t> ToneSamples(std::uint32_t hertz, std::uint32_t milliseconds);

// ALSA prints every failure to stderr unless a handler is installed; a
// machine without a sound card is normal for this tool, not an error. The
// handler is process-wide, so it also quiets libcanberra's ALSA backend.
void SilenceAlsaErrors();

// Plays a tone on an ALSA device and returns once it has been heard (drain).
// Without a device it returns at once, silently.
void PlayAlsaTone(const std::string& device, std::uint32_t hertz, std::uint32_t milliseconds);

} // namespace cardcode
