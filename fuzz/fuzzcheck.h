#pragma once
// A property that every input must keep; a broken one stops the fuzzer with
// the input that broke it.
#include <cstdio>
#include <cstdlib>

#define FUZZ_EXPECT(condition)                                                         \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)
