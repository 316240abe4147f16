/*
 * Loads SDL 2 at run time with dlopen and fills an SdlAudioCalls table through dlsym, once per
 * process. sdlAudioCalls loads through a function-local static, which C++ initialises once even
 * when first calls come from several threads, and publishes the table's address in g_loaded.
 * loadedSdlAudioCalls only reads that pointer, so thread cleanup can reach SDL without causing a
 * load.
 */
#include "sound/sdl/sdl_audio_calls.h"

#include <dlfcn.h>

#include <atomic>
#include <optional>

namespace tessarine::sound {

namespace {

// SDL 2's stable name: every SDL 2 release keeps these calls.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

// Set only after a successful load. The release store and acquire load make the table's entries
// visible to any thread that sees the pointer.
std::atomic<const SdlAudioCalls*> g_loaded{nullptr};

template <typename Call>
bool take(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

std::optional<SdlAudioCalls> load() {
    void* library = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    SdlAudioCalls calls{};
    const bool complete = take(library, "SDL_SetHint", calls.setHint) &&
                          take(library, "SDL_InitSubSystem", calls.initSubSystem) &&
                          take(library, "SDL_QuitSubSystem", calls.quitSubSystem) &&
                          take(library, "SDL_EventState", calls.eventState) &&
                          take(library, "SDL_FlushEvents", calls.flushEvents) &&
                          take(library, "SDL_OpenAudioDevice", calls.openAudioDevice) &&
                          take(library, "SDL_CloseAudioDevice", calls.closeAudioDevice) &&
                          take(library, "SDL_PauseAudioDevice", calls.pauseAudioDevice) &&
                          take(library, "SDL_QueueAudio", calls.queueAudio) &&
                          take(library, "SDL_ClearQueuedAudio", calls.clearQueuedAudio) &&
                          take(library, "SDL_GetQueuedAudioSize", calls.getQueuedAudioSize) &&
                          take(library, "SDL_BuildAudioCVT", calls.buildAudioCVT) &&
                          take(library, "SDL_ConvertAudio", calls.convertAudio) &&
                          take(library, "SDL_TLSCleanup", calls.tlsCleanup);
    // All fourteen calls or none: a table with a null entry is never handed out, and the library
    // is closed again.
    if (!complete) {
        dlclose(library);
        return std::nullopt;
    }
    return calls;
}

}  // namespace

const SdlAudioCalls* sdlAudioCalls() {
    static const std::optional<SdlAudioCalls> calls = load();
    if (calls) {
        // Stored on every call, not only the first, each time with the same address.
        g_loaded.store(&*calls, std::memory_order_release);
    }
    return calls ? &*calls : nullptr;
}

const SdlAudioCalls* loadedSdlAudioCalls() {
    return g_loaded.load(std::memory_order_acquire);
}

}  // namespace tessarine::sound
