# The portable build as one WebAssembly module, tiltstreak.wasm: a WASI reactor whose host calls
# its exports (app/wasm/WasmExports.cpp) and provides its imports
# (engine/platform/portable/HostImports.h), as the table in web/host/interface.js lists them.
# Included by CMakeLists.txt with the wasm toolchain.

add_executable(tiltstreak)
set_target_properties(tiltstreak PROPERTIES SUFFIX .wasm)
target_compile_options(tiltstreak PRIVATE ${TILTSTREAK_NO_EXCEPTIONS})
target_link_libraries(tiltstreak PRIVATE app samples)
target_link_options(tiltstreak PRIVATE
  # A reactor: _initialize runs the constructors, then the host drives the exports.
  -mexec-model=reactor
  # Scene building and the JSON reader recurse; WASI's default stack is 64 KiB.
  -Wl,-z,stack-size=4194304
  -Wl,--strip-debug)
