#include "sound/sdl/alsa_quiet.h"

#ifdef TESSARINE_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace tessarine::sound {

#ifdef TESSARINE_HAVE_ALSA

namespace {

// The library's handler is process-wide; SDL loads the same library, so its calls report here.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

void silenceAlsaErrors() {
    snd_lib_error_set_handler(&ignoreAlsaError);
}

#else

void silenceAlsaErrors() {}

#endif

}  // namespace tessarine::sound
