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
///
/// The sanitizers' runtime watches each thread's first use of a loaded library's thread-local variables, to scan
/// that block of them as a root. With this C library it cannot tell the block's size, and scans none, but for a block
/// that starts 16 bytes past a page: that one it takes for an older C library's, reads the allocator's own header in
/// front of it as that library's size and start, and at exit scans from a small number, the allocation's call-stack
/// id, and the checker dies of the fault. Where a block lands is chance (the program's name as given, its arguments,
/// one allocation more or less), so any program could end that way. Without the watch nothing is lost: those blocks
/// come from the heap, and the checker scans them, and what they point to, as any block that is reached.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
