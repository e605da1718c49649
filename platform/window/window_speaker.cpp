// The PC speaker through the host's audio device: a square wave at the frequency of the last Sound.
//
// The audio callback reads the frequency from the shared machine, so a child's Sound is heard through
// the device of the program that owns the window. No audio device, or the speaker muted by the
// settings: silence, and everything else runs unchanged, without a word on the terminal.
#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

#include "host_controls.h"
#include "private/machine_services.h"

namespace mach::window {

namespace {
constexpr int Rate = 44100;
constexpr int16_t Amplitude = 3000;  // about a tenth of full scale: audible, not harsh
SDL_AudioDeviceID device = 0;
double phase = 0;  // position in the wave's period, 0 <= phase < 1

void Fill(void*, Uint8* stream, int len) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  const int samples = len / static_cast<int>(sizeof(int16_t));
  const unsigned hz = M().soundHz;
  if (hz == 0 || hz >= Rate / 2) {
    std::memset(stream, 0, static_cast<size_t>(len));
    phase = 0;
    return;
  }
  const double step = static_cast<double>(hz) / Rate;
  for (int i = 0; i < samples; ++i) {
    out[i] = phase < 0.5 ? Amplitude : static_cast<int16_t>(-Amplitude);
    phase += step;
    if (phase >= 1) phase -= 1;
  }
}
// ALSA prints each step of a failed device search on the terminal (eight lines where there is no sound
// card). Its error handler is set to one that says nothing, in the library SDL loads, before SDL
// looks for a device; the library stays loaded so that the handler holds when SDL loads it again.
void Quiet(const char*, int, const char*, int, const char*, ...) {}
void SilenceAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(Quiet);
}
}  // namespace

void OpenSpeaker() {
  if (!M().settings.soundOn) return;
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = Rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Fill;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device, 0);
}

void SpeakerHeld(bool silent) {
  if (device != 0) SDL_PauseAudioDevice(device, silent ? 1 : 0);
}

void CloseSpeaker() {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace mach::window
