// Keeps the leak checker's reports to the game's own leaks.
#ifdef __SANITIZE_ADDRESS__

/// What a graphics driver keeps for good looks leaked once the driver is unloaded, so nothing is.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\nleak:_dri.so\nleak:libEGL_mesa\n"; }

#endif
