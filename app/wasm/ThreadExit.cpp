// The wasm build's C++ runtime has no threads, so it lacks the hook that destroys thread_local
// objects when their thread ends. With a single thread that end is the program's.

extern "C" int __cxa_atexit(void (*destructor)(void*), void* object, void* dso);

extern "C" int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* dso) {
    return __cxa_atexit(destructor, object, dso);
}
