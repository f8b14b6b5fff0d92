// An ALSA device that another program holds, as the kernel presents a busy
// sound card: a blocking open waits for the other program to let go (here, a
// minute), an open without blocking fails at once with EBUSY.
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern "C" SND_PCM_PLUGIN_DEFINE_FUNC(cardcode_busy)
{
    (void)pcmp;
    (void)name;
    (void)root;
    (void)conf;
    (void)stream;
    if (!(mode & SND_PCM_NONBLOCK)) std::this_thread::sleep_for(std::chrono::minutes(1));
    return -EBUSY;
}

extern "C" {
SND_PCM_PLUGIN_SYMBOL(cardcode_busy)
}
