#pragma once

// The one header besides the backends' sources that sees SDL: it is what they include in SDL's
// place, and only they include it.
#include <SDL.h>

namespace engine {

// Every SDL function the desktop backends call, by its name without the prefix.
#define TILTSTREAK_SDL_FUNCTIONS(X)   \
    X(ConvertPixels)                  \
    X(CreateRGBSurfaceWithFormat)     \
    X(CreateRGBSurfaceWithFormatFrom) \
    X(CreateRenderer)                 \
    X(CreateSoftwareRenderer)         \
    X(CreateTexture)                  \
    X(CreateWindow)                   \
    X(DestroyRenderer)                \
    X(DestroyTexture)                 \
    X(DestroyWindow)                  \
    X(FreeSurface)                    \
    X(GameControllerClose)            \
    X(GameControllerGetAxis)          \
    X(GameControllerGetJoystick)      \
    X(GameControllerOpen)             \
    X(GameControllerRumble)           \
    X(GetCurrentDisplayMode)          \
    X(GetCurrentVideoDriver)          \
    X(GetDisplayBounds)               \
    X(GetError)                       \
    X(GetKeyboardFocus)               \
    X(GetMouseFocus)                  \
    X(GetMouseState)                  \
    X(GetRGBA)                        \
    X(GetRenderer)                    \
    X(GetRendererInfo)                \
    X(GetRendererOutputSize)          \
    X(GetScancodeFromKey)             \
    X(GetWindowBordersSize)           \
    X(GetWindowDisplayIndex)          \
    X(GetWindowFlags)                 \
    X(GetWindowFromID)                \
    X(GetWindowID)                    \
    X(GetWindowPosition)              \
    X(GetWindowSize)                  \
    X(HapticClose)                    \
    X(HapticOpen)                     \
    X(HapticRumbleInit)               \
    X(HapticRumblePlay)               \
    X(HapticRumbleSupported)          \
    X(InitSubSystem)                  \
    X(IsGameController)               \
    X(JoystickInstanceID)             \
    X(LockTexture)                    \
    X(NumHaptics)                     \
    X(NumJoysticks)                   \
    X(NumSensors)                     \
    X(PollEvent)                      \
    X(PushEvent)                      \
    X(QueryTexture)                   \
    X(QuitSubSystem)                  \
    X(RenderClear)                    \
    X(RenderCopyExF)                  \
    X(RenderCopyF)                    \
    X(RenderFillRect)                 \
    X(RenderFillRectF)                \
    X(RenderFlush)                    \
    X(RenderGeometry)                 \
    X(RenderGetLogicalSize)           \
    X(RenderLogicalToWindow)          \
    X(RenderPresent)                  \
    X(RenderReadPixels)               \
    X(RenderSetLogicalSize)           \
    X(SensorClose)                    \
    X(SensorGetData)                  \
    X(SensorGetDeviceType)            \
    X(SensorOpen)                     \
    X(SetClipboardText)               \
    X(SetHint)                        \
    X(SetRenderDrawBlendMode)         \
    X(SetRenderDrawColor)             \
    X(SetSurfaceBlendMode)            \
    X(SetTextureAlphaMod)             \
    X(SetTextureBlendMode)            \
    X(SetTextureColorMod)             \
    X(SetTextureScaleMode)            \
    X(SetWindowBordered)              \
    X(SetWindowFullscreen)            \
    X(SetWindowPosition)              \
    X(SetWindowSize)                  \
    X(SoftStretchLinear)              \
    X(UnlockTexture)                  \
    X(UpdateTexture)                  \
    X(UpperBlit)

/// SDL2, opened when the first window, software image or SDL input is made rather than linked to
/// the program. Debian's SDL2 is built against X11, Wayland, PulseAudio and more, and brings some
/// fifty libraries with it that the loader would map and relocate at every start: a third of a
/// headless run's start, which never opens a window and draws on the null backend. The backends
/// call SDL through the functions here (`sdl.CreateTexture(...)` for `SDL_CreateTexture(...)`).
class SdlLibrary {
public:
    /// The library's functions, opened on the first call; null when it cannot be opened, with
    /// the loader's reason in `error`.
    static const SdlLibrary* Open(const char*& error);
    /// The functions, for code that runs only where a window, a software image or SDL input
    /// exists, so that the library opened already. Stops the program, with a log line, if it
    /// cannot be opened.
    static const SdlLibrary& Opened();

#define TILTSTREAK_SDL_FUNCTION(name) decltype(&::SDL_##name) name = nullptr;
    TILTSTREAK_SDL_FUNCTIONS(TILTSTREAK_SDL_FUNCTION)
#undef TILTSTREAK_SDL_FUNCTION

private:
    SdlLibrary() = default;
};

}  // namespace engine
