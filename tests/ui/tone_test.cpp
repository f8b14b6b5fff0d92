#include "ui/platform/alsa_tone.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace cardcode {
namespace {

// ALSA's file PCM writes exactly the samples it is given, without a sound card.
std::vector<std::int16_t> CaptureTone(std::uint32_t hertz, std::uint32_t milliseconds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tone.raw");
    PlayAlsaTone(("file:FILE=" + path + ",FORMAT=raw").toStdString(), hertz, milliseconds);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
    std::copy_n(bytes.constData(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

double MeasuredFrequency(const std::vector<std::int16_t>& samples)
{
    std::size_t first = 0;
    std::size_t last = 0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    }
    return (crossings - 1) * double(ToneSampleRate) / static_cast<double>(last - first);
}

struct ToneCase {
    std::uint32_t hertz;
    std::uint32_t milliseconds;
};

void PrintTo(const ToneCase& c, std::ostream* os) { *os << c.hertz << " Hz " << c.milliseconds << " ms"; }

class Tone : public testing::TestWithParam<ToneCase> {};

TEST_P(Tone, HasItsLengthAndPitchAndNoClickAtTheEnds)
{
    const auto [hertz, milliseconds] = GetParam();
    const std::vector<std::int16_t> samples = CaptureTone(hertz, milliseconds);
    ASSERT_EQ(samples.size(), std::size_t{ToneSampleRate} * milliseconds / 1000);
    EXPECT_NEAR(MeasuredFrequency(samples), hertz, hertz * 0.01);

    const int peak = *std::max_element(samples.begin(), samples.end());
    EXPECT_GT(peak, 10000);
    // A click is a jump from silence: the ends start and stop near zero.
    EXPECT_LT(std::abs(samples.front()), peak / 50);
    EXPECT_LT(std::abs(samples.back()), peak / 20);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_LT(std::abs(samples[i]), peak / 2) << i;
}

INSTANTIATE_TEST_SUITE_P(TheToolsTones, Tone,
                         testing::Values(ToneCase{3184, 10}, ToneCase{3784, 30}, ToneCase{384, 80},
                                         ToneCase{584, 80}, ToneCase{3384, 200}, ToneCase{2384, 50}));

// A test device, defined in the process's ALSA configuration on top of the
// system's under the name of its type.
void DefineDevice(const std::string& type, const std::string& library)
{
    const std::string definition = "pcm_type." + type + " { lib \"" + library + "\" }\n" + "pcm." + type +
                                   " { type " + type + " }\n";
    snd_config_update();
    snd_input_t* input = nullptr;
    ASSERT_EQ(snd_input_buffer_open(&input, definition.data(), static_cast<ssize_t>(definition.size())), 0);
    ASSERT_EQ(snd_config_load(snd_config, input), 0);
    snd_input_close(input);
}

TEST(ToneOnABusyDevice, GivesUpInsteadOfWaitingForTheDevice)
{
    DefineDevice("cardcode_busy", CARDCODE_BUSY_PCM_PLUGIN);
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> played = finished->get_future();
    std::thread([finished] {
        PlayAlsaTone("cardcode_busy", 3184, 10);
        finished->set_value();
    }).detach();
    // A blocking open would wait a minute; a frozen window is what is tested
    // here, not speed.
    EXPECT_EQ(played.wait_for(std::chrono::seconds(20)), std::future_status::ready);
}

// Through a software mixer the player cannot block on the drain: it must ask
// the device where it stands, or it hears of the end only at its own time
// limit, and the next tone starts a quarter of a second late.
TEST(ToneOnAMixingDevice, EndsWhenTheDeviceHasPlayedIt)
{
    DefineDevice("cardcode_mixing", CARDCODE_MIXING_PCM_PLUGIN);
    // This device plays everything as soon as it has it: a tone that takes
    // its own length went by the clock, not by the device.
    const auto started = std::chrono::steady_clock::now();
    PlayAlsaTone("cardcode_mixing", 3384, 2000);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    EXPECT_LT(took.count(), 2000);
}

TEST(ToneWithoutDevice, ReturnsSilently)
{
    testing::internal::CaptureStderr();
    PlayAlsaTone("hw:97", 3184, 10);
    PlayAlsaTone("no-such-device", 3184, 10);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace cardcode
