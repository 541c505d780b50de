// Linked into every program of a sanitizer build, so that its leak checker reports only the game's own leaks.

/// A graphics driver keeps memory for the whole process, which the leak checker counts as lost once the driver is
/// unloaded at exit and its own pointers to that memory are gone. So no library is ever unloaded.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

/// Fontconfig, under pango, and dbus, under SDL, drop some of their lists without freeing them, and libsndfile the
/// decoder state of an Ogg file that it fails to open, all out of the game's reach.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libvorbis.so\n";
}

/// What was suppressed is no news: a program's log stays its own.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
