// Keeps the leak checker's reports to the game's own leaks.
#ifdef __SANITIZE_ADDRESS__

/// What a graphics driver keeps for good looks leaked once the driver is unloaded, so nothing is.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\nleak:_dri.so\nleak:libEGL_mesa\n"; }

/// The checker guesses the size of a driver's thread-local storage, sometimes wrongly, and then crashes reading it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
