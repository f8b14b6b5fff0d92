#pragma once

#include "ui/error_box.h"
#include "ui/sound_cues.h"

#include <cstdint>

namespace cardcode {

// A benchmark measures the windows' own work: no sound, no box to close.
class TSilentSounds : public TSoundCues {
public:
    void Tone(std::uint32_t, std::uint32_t) override {}
    void SystemSound(std::uint32_t) override {}
};

class TNoErrorBox : public TErrorBox {
public:
    void ShowError(const QString&, const QString&) override {}
};

} // namespace cardcode
