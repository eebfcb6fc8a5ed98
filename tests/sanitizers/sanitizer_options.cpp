// Linked into every test program of a sanitizer build (VELTRANE_SANITIZERS):
// the options that make any report fail the program, so that ctest counts
// it, also when a program is run by hand.

extern "C" {

const char *__asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1";
}

const char *__lsan_default_options()
{
    return "suppressions=" VELTRANE_LSAN_SUPPRESSIONS;
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
