#pragma once

// Everything the portable build asks of its host: the functions the wasm module imports from the
// module "tiltstreak" (besides wasi_snapshot_preview1 for arguments, clocks, random bytes, stdout
// and the read-only bundle preopened as "/"). web/host-interface.md describes each for a host
// author; the browser page implements them with WebGL2, WebAudio and localStorage, the Node
// harness (web/node/) with the headless subset.
//
// Conventions: pointers are byte offsets into the module's memory and stay valid only during the
// call; texts are UTF-8 with a byte length, not NUL-terminated; ids are chosen by the module and
// are never 0; colours and levels are floats in 0..1.

#include <cstdint>

#define TILTSTREAK_HOST_IMPORT(name) __attribute__((import_module("tiltstreak"), import_name(name)))

extern "C" {

// Log and app.

/// One log line: `level` 0 info, 1 error, 2 debug (written only with --debug-log).
TILTSTREAK_HOST_IMPORT("log_line")
void host_log_line(int32_t level, const char* text, int32_t length);
/// Opens `url` outside the game (a new tab); 1 when it was handed on, 0 when refused.
TILTSTREAK_HOST_IMPORT("link_open") int32_t host_link_open(const char* url, int32_t length);
/// Seconds that the player's local time is ahead of UTC at `unixSeconds` (UTC+2 gives 7200).
TILTSTREAK_HOST_IMPORT("utc_offset") int32_t host_utc_offset(double unixSeconds);
/// Whether a run is being played changed: 1 from the countdown to the death, unpaused; 0 in the
/// menu, paused or dead. The page holds a screen wake lock while it is 1.
TILTSTREAK_HOST_IMPORT("run_active") void host_run_active(int32_t playing);

/// Buzzes the phone at `strength` (0..1) for `seconds`, where it can.
TILTSTREAK_HOST_IMPORT("vibrate") void host_vibrate(float strength, float seconds);

// Key/value storage that lasts (settings and the save file); every call takes effect at once.

/// Copies the value under `key` into `out` when it fits in `capacity` bytes; returns its length,
/// or -1 when there is none. A longer value is not copied: ask again with room for it.
TILTSTREAK_HOST_IMPORT("store_get")
int32_t host_store_get(const char* key, int32_t keyLength, char* out, int32_t capacity);
/// Stores `value` under `key`; 1 when kept, 0 when the storage refused (full, private mode).
TILTSTREAK_HOST_IMPORT("store_set")
int32_t host_store_set(const char* key, int32_t keyLength, const char* value, int32_t valueLength);
TILTSTREAK_HOST_IMPORT("store_delete") void host_store_delete(const char* key, int32_t keyLength);

// Rendering: textures, then one batch per frame.

/// A `width` x `height` texture from straight (not premultiplied) RGBA bytes, rows from the top.
/// Sampled linearly, clamped at the edges.
TILTSTREAK_HOST_IMPORT("render_texture")
void host_render_texture(int32_t id, int32_t width, int32_t height, const uint8_t* rgba);
/// Nothing draws the texture again; called after the frame that last used it.
TILTSTREAK_HOST_IMPORT("render_texture_free") void host_render_texture_free(int32_t id);
/// One frame: clear the output to the colour (r, g, b, a), then draw `drawCount` runs of
/// triangles in order. `vertices` holds `vertexCount` vertices of 8 floats: x, y in output pixels
/// (origin top-left, y down), r, g, b, a, u, v (texture coordinates 0..1). `indices` holds
/// `indexCount` int32 vertex indices, three per triangle. `draws` holds `drawCount` triples of
/// int32: texture id (0: untextured), first index, index count. A textured vertex shows the texel
/// times its colour; every triangle is blended "over" with straight alpha.
TILTSTREAK_HOST_IMPORT("render_frame")
void host_render_frame(float r, float g, float b, float a, const float* vertices,
                       int32_t vertexCount, const int32_t* indices, int32_t indexCount,
                       const int32_t* draws, int32_t drawCount);

// Audio: clips of mono PCM, voices that play them, the master level and the music reverb.

/// A clip of `count` float samples in -1..1 at `sampleRate` samples per second.
TILTSTREAK_HOST_IMPORT("audio_clip")
void host_audio_clip(int32_t id, const float* samples, int32_t count, int32_t sampleRate);
TILTSTREAK_HOST_IMPORT("audio_clip_free") void host_audio_clip_free(int32_t id);
/// Starts `clip` on `voice` from its beginning (stopping what the voice played) at `gain`, speed
/// `pitch` (2 is an octave up and twice as fast), looping when `loop`, through the "Psychotic"
/// reverb when `reverb`.
TILTSTREAK_HOST_IMPORT("audio_play")
void host_audio_play(int32_t voice, int32_t clip, float gain, float pitch, int32_t loop,
                     int32_t reverb);
/// Changes a voice while it plays (or before its next start).
TILTSTREAK_HOST_IMPORT("audio_set")
void host_audio_set(int32_t voice, float gain, float pitch, int32_t loop, int32_t reverb);
TILTSTREAK_HOST_IMPORT("audio_stop") void host_audio_stop(int32_t voice);
/// The level of the whole mix.
TILTSTREAK_HOST_IMPORT("audio_master") void host_audio_master(float gain);

}  // extern "C"

#undef TILTSTREAK_HOST_IMPORT
