# Box2D 2.4.1, compiled from Debian's source package that scripts/install-deps unpacks into .deps/.
# Both the desktop and the wasm build use this one source, so they step the same physics.
#
# Box2D reads the clock several times per island per step to fill b2Profile, and every hazard is an
# island of its own: on a crowded field those reads cost more than the solver. Nothing here reads
# b2Profile, so the library is built with its timer replaced by NoProfilingTimer.cpp (constant
# zero). The timer feeds only the profile, never the solver, so the physics stays the same.
set(TILTSTREAK_BOX2D_DIR "${CMAKE_SOURCE_DIR}/.deps/box2d-2.4.1" CACHE PATH
  "Unpacked Box2D 2.4.1 source package (scripts/install-deps fetches it)")
if(NOT EXISTS "${TILTSTREAK_BOX2D_DIR}/src/dynamics/b2_world.cpp")
  message(FATAL_ERROR "No Box2D source in ${TILTSTREAK_BOX2D_DIR}: run scripts/install-deps")
endif()

file(GLOB_RECURSE BOX2D_SOURCES "${TILTSTREAK_BOX2D_DIR}/src/*.cpp")
list(REMOVE_ITEM BOX2D_SOURCES "${TILTSTREAK_BOX2D_DIR}/src/common/b2_timer.cpp")
add_library(box2d STATIC ${BOX2D_SOURCES} "${CMAKE_CURRENT_LIST_DIR}/box2d/NoProfilingTimer.cpp")
# SYSTEM keeps Box2D's own warnings out of ours, in its headers and in its sources alike.
target_include_directories(box2d SYSTEM PUBLIC "${TILTSTREAK_BOX2D_DIR}/include")
target_include_directories(box2d PRIVATE "${TILTSTREAK_BOX2D_DIR}/src")
target_compile_options(box2d PRIVATE -w ${TILTSTREAK_NO_EXCEPTIONS})
if(TILTSTREAK_SANITIZE OR TILTSTREAK_FUZZ)
  # b2Joint::Destroy reads the joint's type after running its destructor to know the size to free;
  # harmless with Box2D's own allocator, but the vptr check stops on it.
  target_compile_options(box2d PRIVATE -fno-sanitize=vptr)
endif()

# Both builds turn bodies with the engine's own sine, cosine and arc tangent (see SameMath.h).
target_include_directories(box2d PRIVATE "${CMAKE_SOURCE_DIR}")
target_compile_options(box2d PUBLIC -include "${CMAKE_CURRENT_LIST_DIR}/box2d/SameMath.h")
