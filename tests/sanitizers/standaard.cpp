// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every program of a sanitized build (SONORIJN_SANITIZE): the
// sanitizers' settings travel with the binary, so ctest, the benchmarks, the
// fuzz targets and the program started by hand all stop at the first report
// and skip the same reports from the libraries we use (see *.supp here).
// The environment (ASAN_OPTIONS, ...) still overrides any of them.

#ifndef SONORIJN_SANITIZERS
#error "SONORIJN_SANITIZERS must name the folder with the suppression files"
#endif

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
           ":check_initialization_order=1:suppressions=" SONORIJN_SANITIZERS "/asan.supp";
}

const char* __lsan_default_options() {
    return "suppressions=" SONORIJN_SANITIZERS "/lsan.supp:print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" SONORIJN_SANITIZERS "/ubsan.supp";
}
}
