#pragma once

#include "ui/error_box.h"
#include "ui/sound_cues.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace cardcode {

// Sounds as text, in the order played: "tone 3184 10", "system 16".
class TRecordingSounds : public TSoundCues {
public:
    std::vector<std::string> played;
    // Holds an empty function rather than none, because Tone calls it without a check.
    std::function<void()> whilePlaying = [] {};

    void Tone(std::uint32_t hertz, std::uint32_t milliseconds) override
    {
        played.push_back("tone " + std::to_string(hertz) + " " + std::to_string(milliseconds));
        // Runs after the tone is recorded, so the callback already finds it in the list.
        whilePlaying();
    }
    void SystemSound(std::uint32_t type) override { played.push_back("system " + std::to_string(type)); }
};

class TRecordingErrorBox : public TErrorBox {
public:
    QStringList shown; // "title|message"

    void ShowError(const QString& title, const QString& message) override { shown << title + "|" + message; }
};

} // namespace cardcode
