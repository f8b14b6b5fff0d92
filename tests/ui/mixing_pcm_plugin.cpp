// An ALSA device that behaves as the software mixer (dmix) does for a
// program that does not block: a drain only starts draining, and the device
// notices that it has played everything only when asked where it stands.
// It plays at once whatever it is given: asked where it stands, it has
// played what it held the last time it was asked.
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

struct TMixingDevice {
    ~TMixingDevice()
    {
        close(Pipe[0]);
        close(Pipe[1]);
    }

    snd_pcm_ioplug_t Io{};
    snd_pcm_uframes_t Given = 0;
    int Pipe[2] = {-1, -1}; // always ready: the device never keeps a writer waiting
};

TMixingDevice& DeviceOf(snd_pcm_ioplug_t* io) { return *static_cast<TMixingDevice*>(io->private_data); }

snd_pcm_sframes_t Pointer(snd_pcm_ioplug_t* io)
{
    TMixingDevice& device = DeviceOf(io);
    const snd_pcm_uframes_t played = device.Given;
    device.Given = io->appl_ptr;
    return static_cast<snd_pcm_sframes_t>(played);
}

snd_pcm_sframes_t Transfer(snd_pcm_ioplug_t*, const snd_pcm_channel_area_t*, snd_pcm_uframes_t, snd_pcm_uframes_t size)
{
    return static_cast<snd_pcm_sframes_t>(size);
}

int Start(snd_pcm_ioplug_t*) { return 0; }
int Stop(snd_pcm_ioplug_t*) { return 0; }

int Prepare(snd_pcm_ioplug_t* io)
{
    DeviceOf(io).Given = 0;
    return 0;
}

int Close(snd_pcm_ioplug_t* io)
{
    delete &DeviceOf(io);
    return 0;
}

snd_pcm_ioplug_callback_t MakeCallbacks()
{
    snd_pcm_ioplug_callback_t callbacks{};
    callbacks.start = Start;
    callbacks.stop = Stop;
    callbacks.pointer = Pointer;
    callbacks.transfer = Transfer;
    callbacks.prepare = Prepare;
    callbacks.close = Close;
    return callbacks;
}

int Constrain(snd_pcm_ioplug_t* io)
{
    static const unsigned int accesses[] = {SND_PCM_ACCESS_RW_INTERLEAVED};
    static const unsigned int formats[] = {SND_PCM_FORMAT_S16};
    int error = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 1, accesses);
    if (error == 0) error = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 1, formats);
    if (error == 0) error = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 2);
    if (error == 0) error = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_RATE, 8000, 192000);
    if (error == 0) error = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 64, 64 * 1024);
    if (error == 0) error = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64);
    return error;
}

} // namespace

extern "C" SND_PCM_PLUGIN_DEFINE_FUNC(cardcode_mixing)
{
    (void)root;
    (void)conf;
    if (stream != SND_PCM_STREAM_PLAYBACK) return -EINVAL;
    static const snd_pcm_ioplug_callback_t callbacks = MakeCallbacks();
    auto* device = new TMixingDevice;
    if (pipe2(device->Pipe, O_CLOEXEC) != 0 || write(device->Pipe[1], "", 1) != 1) {
        const int error = errno;
        delete device;
        return -error;
    }
    device->Io.version = SND_PCM_IOPLUG_VERSION;
    device->Io.name = "cardcode mixing device";
    device->Io.callback = &callbacks;
    device->Io.private_data = device;
    device->Io.poll_fd = device->Pipe[0];
    device->Io.poll_events = POLLIN;
    device->Io.flags = SND_PCM_IOPLUG_FLAG_BOUNDARY_WA;
    device->Io.nonblock = (mode & SND_PCM_NONBLOCK) != 0;
    int error = snd_pcm_ioplug_create(&device->Io, name, stream, mode);
    if (error < 0) {
        delete device;
        return error;
    }
    error = Constrain(&device->Io);
    if (error < 0) {
        snd_pcm_ioplug_delete(&device->Io);
        return error;
    }
    *pcmp = device->Io.pcm;
    return 0;
}

extern "C" {
SND_PCM_PLUGIN_SYMBOL(cardcode_mixing)
}
