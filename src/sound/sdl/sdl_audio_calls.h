#pragma once

#include <SDL.h>

namespace tessarine::sound {

// The SDL calls the sound player makes, taken from the library the first time a device is
// wanted instead of when the program starts. SDL links some thirty libraries of its own (sound
// servers, codecs, display protocols); loading them with the program would lengthen every
// start for sounds that are first heard after the window shows. The header only lends the
// calls' types: the program does not link SDL.
struct SdlAudioCalls {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_EventState) eventState;
    decltype(&SDL_FlushEvents) flushEvents;
    decltype(&SDL_OpenAudioDevice) openAudioDevice;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
    decltype(&SDL_QueueAudio) queueAudio;
    decltype(&SDL_ClearQueuedAudio) clearQueuedAudio;
    decltype(&SDL_GetQueuedAudioSize) getQueuedAudioSize;
    decltype(&SDL_BuildAudioCVT) buildAudioCVT;
    decltype(&SDL_ConvertAudio) convertAudio;
    decltype(&SDL_TLSCleanup) tlsCleanup;
};

// The calls, loading the library on the first call from any thread; null when the library or
// one of its calls is missing, and the game is then silent. The library stays loaded: its
// threads may outlive any one player.
const SdlAudioCalls* sdlAudioCalls();

// The calls when an earlier sdlAudioCalls() loaded them, else null; never loads the library.
const SdlAudioCalls* loadedSdlAudioCalls();

}  // namespace tessarine::sound
