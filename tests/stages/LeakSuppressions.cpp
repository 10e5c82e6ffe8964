// Fontconfig keeps its font caches for the life of the process and frees them only in FcFini, which
// the libraries that draw the screens' text (pango under librsvg) never call; the leak checker of
// sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
