#pragma once

#include <cstdint>

namespace cardcode {

// The two sound services the tool confirms its actions with. Results are
// not reported: a sound that cannot be played changes nothing.
class TSoundCues {
public:
    virtual ~TSoundCues() = default;

    // Plays after the tones asked for before it, each at its full length;
    // returns at once, so the window never waits for a tone.
    virtual void Tone(std::uint32_t hertz, std::uint32_t milliseconds) = 0;

    // Returns at once. Types: DefaultSound, CriticalStopSound.
    virtual void SystemSound(std::uint32_t type) = 0;
};

inline constexpr std::uint32_t DefaultSound = 0;
inline constexpr std::uint32_t CriticalStopSound = 0x10;

} // namespace cardcode
