// Only in sanitizer builds. libedit keeps wide-character copies (wcsdup) of the
// key functions we add and does not free them in el_end; the leak is theirs.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:wcsdup\n";
}
