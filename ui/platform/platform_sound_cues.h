#pragma once

#include "ui/sound_cues.h"

#include <memory>

namespace cardcode {

// The machine's own sounds: ALSA tones and the desktop's sound theme on
// Linux, Beep and MessageBeep on Windows.
std::unique_ptr<TSoundCues> MakePlatformSoundCues();

} // namespace cardcode
