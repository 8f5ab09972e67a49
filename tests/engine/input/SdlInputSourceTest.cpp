/*
 * Feeds made-up SDL events and gravity readings to SdlInputSource and checks the InputSnapshot
 * that Poll fills from them. Events wait in SDL's queue until Poll, so whatever is pushed between
 * two polls counts as one frame's input. Pressed and released flags describe a single poll while
 * held state carries over, which is why some tests poll the same source and snapshot repeatedly.
 * Quit and focus changes reach the app through the OnAppEvent callback.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Tilt.h"
#include "engine/input/desktop/SdlInputSource.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Events are pushed into SDL's queue as the OS would deliver them; no window is needed.
void PushKey(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    // SDL copies the event, so a local is enough. The queue belongs to the whole process: a test
    // that pushes without polling would leave its events to the next one.
    SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// The pressed and held sets are indexed by the numeric value of the key.
size_t Bit(Key k) {
    return static_cast<size_t>(k);
}

}  // namespace

TEST(SdlInputSource, KeysGoDownOnceEvenWhenReleasedWithinTheSameFrame) {
    SdlInputSource source;
    InputSnapshot s;
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    // The release is already queued when Poll runs, so held ends up false; pressed must still
    // record the tap.
    PushKey(SDL_KEYUP, SDLK_SPACE);
    PushKey(SDL_KEYDOWN, SDLK_LEFT);
    source.Poll(s);
    EXPECT_TRUE(s.pressed[Bit(Key::Space)]);
    EXPECT_FALSE(s.held[Bit(Key::Space)]);
    EXPECT_TRUE(s.held[Bit(Key::Left)]);

    // Auto-repeat of a held key is no new press.
    PushKey(SDL_KEYDOWN, SDLK_LEFT, true);
    PushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    source.Poll(s);
    EXPECT_FALSE(s.pressed[Bit(Key::Left)]);
    EXPECT_TRUE(s.held[Bit(Key::Left)]);
    EXPECT_TRUE(s.pressed[Bit(Key::Back)]);
}

TEST(SdlInputSource, FirstFingerBecomesThePointerInScreenPixels) {
    // Finger positions arrive as fractions of the window, so (0.25, 0.75) becomes 0.25 * 540 = 135
    // and (1 - 0.75) * 960 = 240.
    Screen::SetSize(540, 960);
    SdlInputSource source;
    InputSnapshot s;
    PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    // A second finger does not take the pointer over.
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);
    source.Poll(s);
    EXPECT_TRUE(s.pointerPressed);
    EXPECT_TRUE(s.pointerHeld);
    EXPECT_FLOAT_EQ(s.pointerPosition.x, 135.0f);
    EXPECT_FLOAT_EQ(s.pointerPosition.y, 240.0f) << "touch y grows downward, Screen y upward";

    PushFinger(SDL_FINGERUP, 8, 0.9f, 0.1f);
    source.Poll(s);
    EXPECT_TRUE(s.pointerHeld);
    EXPECT_FALSE(s.pointerReleased);
    // Finger 7 took the pointer first, so its lift, unlike that of finger 8, ends the hold.
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    source.Poll(s);
    EXPECT_TRUE(s.pointerReleased);
    EXPECT_FALSE(s.pointerHeld);
}

TEST(SdlInputSource, ReportsQuitAndFocusToTheApp) {
    SdlInputSource source;
    std::vector<AppEvent> seen;
    source.OnAppEvent([&](AppEvent e) { seen.push_back(e); });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so the window fields are cleared before it is reused for another event
    // type.
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    InputSnapshot s;
    source.Poll(s);
    EXPECT_EQ(seen, (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::Quit}));
    EXPECT_TRUE(source.QuitRequested());
}

TEST(SdlInputSource, MouseAtTheCentreStandsForThePhoneHeldInTheHand) {
    const SdlInputSourceDef def;
    const Quaternion rest = SdlInputSource::MouseTilt(0, 0, def);
    EXPECT_FLOAT_EQ(rest.x, def.mouseRestX);
    EXPECT_FLOAT_EQ(rest.y, 0.0f);
    // With the mouse fully right, y equals the whole mouseRange.
    const Quaternion upRight = SdlInputSource::MouseTilt(1, 1, def);
    EXPECT_LT(upRight.x, rest.x) << "above the centre tips the top edge away";
    EXPECT_FLOAT_EQ(upRight.y, def.mouseRange);
}

// What an input script or a host pushes through DeviceInput steers the window as a sensor would:
// only while the game has the sensor on.
TEST(SdlInputSource, PushedGravityIsTheAttitudeOnlyWhileTheSensorIsOn) {
    SdlInputSource source;
    DeviceInput& device = source;
    const Vector3 tippedRight{0.34f, 0.0f, 0.94f};
    InputSnapshot s;
    device.PushGravity(tippedRight);
    source.Poll(s);
    EXPECT_FLOAT_EQ(s.attitude.w, Quaternion::Identity().w) << "sensor off: the phone lies flat";

    source.SetGyroEnabled(true);
    // Pushed again after switching on, so the check does not depend on whether the earlier reading
    // was kept.
    device.PushGravity(tippedRight);
    source.Poll(s);
    const Quaternion expected = Tilt::AttitudeFromGravity(tippedRight);
    EXPECT_FLOAT_EQ(s.attitude.x, expected.x);
    EXPECT_FLOAT_EQ(s.attitude.y, expected.y);
    EXPECT_FLOAT_EQ(s.attitude.w, expected.w);
    EXPECT_NE(s.attitude.y, 0.0f);

    source.SetGyroEnabled(false);
    source.Poll(s);
    EXPECT_FLOAT_EQ(s.attitude.w, Quaternion::Identity().w);
}
