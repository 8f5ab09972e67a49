#pragma once

// Everything the portable build asks of its host: the functions the wasm module imports from the
// module "tiltstreak" (besides wasi_snapshot_preview1 for arguments, clocks, random bytes, stdout
// and the read-only bundle preopened as "/"). What each one does, with its signature, is the
// table in web/host/interface.js; tests/wasm/interface.test.mjs checks these declarations against
// it through the built module's import section. A new import is a line there, a declaration here
// and a function in web/host/imports.js.

#include <cstdint>

#define TILTSTREAK_HOST_IMPORT(name) __attribute__((import_module("tiltstreak"), import_name(name)))

extern "C" {

// Log and app.
TILTSTREAK_HOST_IMPORT("log_line")
void host_log_line(int32_t level, const char* text, int32_t length);
TILTSTREAK_HOST_IMPORT("link_open") int32_t host_link_open(const char* url, int32_t length);
TILTSTREAK_HOST_IMPORT("utc_offset") int32_t host_utc_offset(double unixSeconds);
TILTSTREAK_HOST_IMPORT("run_active_changed") void host_run_active_changed(int32_t playing);
TILTSTREAK_HOST_IMPORT("vibrate") void host_vibrate(float strength, float seconds);
TILTSTREAK_HOST_IMPORT("app_leave") void host_app_leave();
TILTSTREAK_HOST_IMPORT("share_text") int32_t host_share_text(const char* text, int32_t length);

// Key/value storage that lasts (settings and the save file).
TILTSTREAK_HOST_IMPORT("store_get")
int32_t host_store_get(const char* key, int32_t keyLength, char* out, int32_t capacity);
TILTSTREAK_HOST_IMPORT("store_set")
int32_t host_store_set(const char* key, int32_t keyLength, const char* value, int32_t valueLength);
TILTSTREAK_HOST_IMPORT("store_delete") void host_store_delete(const char* key, int32_t keyLength);
TILTSTREAK_HOST_IMPORT("store_rename")
int32_t host_store_rename(const char* from, int32_t fromLength, const char* to, int32_t toLength);

// Rendering: textures, then one batch per frame.
TILTSTREAK_HOST_IMPORT("render_texture")
void host_render_texture(int32_t id, int32_t width, int32_t height, const uint8_t* rgba);
TILTSTREAK_HOST_IMPORT("render_texture_free") void host_render_texture_free(int32_t id);
TILTSTREAK_HOST_IMPORT("render_frame")
void host_render_frame(float r, float g, float b, float a, const float* vertices,
                       int32_t vertexCount, const int32_t* indices, int32_t indexCount,
                       const int32_t* draws, int32_t drawCount);

// Audio: clips of mono PCM, voices that play them, the master level and the music reverb.
TILTSTREAK_HOST_IMPORT("audio_clip")
void host_audio_clip(int32_t id, const float* samples, int32_t count, int32_t sampleRate);
TILTSTREAK_HOST_IMPORT("audio_clip_free") void host_audio_clip_free(int32_t id);
TILTSTREAK_HOST_IMPORT("audio_play")
void host_audio_play(int32_t voice, int32_t clip, float gain, float pitch, int32_t loop,
                     int32_t reverb);
TILTSTREAK_HOST_IMPORT("audio_set")
void host_audio_set(int32_t voice, float gain, float pitch, int32_t loop, int32_t reverb);
TILTSTREAK_HOST_IMPORT("audio_stop") void host_audio_stop(int32_t voice);
TILTSTREAK_HOST_IMPORT("audio_master") void host_audio_master(float gain);

}  // extern "C"

#undef TILTSTREAK_HOST_IMPORT
