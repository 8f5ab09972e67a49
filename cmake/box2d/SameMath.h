// Box2D turns bodies with the C library's sinf, cosf and atan2f, whose last bit differs between
// glibc and the wasm build's wasi-libc. This header is forced into Box2D's sources and into every
// engine file that reads its headers (cmake/Box2D.cmake), so that Box2D turns with the engine's
// own functions and both builds step the same physics.
#pragma once

#include <cmath>

#include "engine/core/Mathf.h"

#define sinf(x) ::engine::Mathf::Sin(x)
#define cosf(x) ::engine::Mathf::Cos(x)
#define atan2f(y, x) ::engine::Mathf::Atan2((y), (x))
