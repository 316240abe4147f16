#include "sound/sdl/alsa_quiet.h"

#include <dlfcn.h>

namespace tessarine::sound {

namespace {

// ALSA's handler type, as its header gives it: the library is loaded by name, not linked.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

// The library's handler is process-wide; SDL loads the same library, so its calls report here.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

void silenceAlsaErrors() {
    // Kept loaded: SDL opens the same library, whose handler must stay ours.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    if (const auto set =
            reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&ignoreAlsaError);
    }
}

}  // namespace tessarine::sound
