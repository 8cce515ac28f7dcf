// Leak checking needs ptrace, which containers often refuse, and Qt keeps some allocations
// for the life of the process on purpose; memory errors are what this program looks for.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}
