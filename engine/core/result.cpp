/*
 * Ends the program when a Result is read the wrong way, after printing the access and any error
 * given.
 */
#include "engine/core/result.h"

#include <cstdio>
#include <cstdlib>

namespace tiara::result_detail {

void misused(const char* access, const Error* error) {
    std::fprintf(stderr, "tiara: internal fault: %s was read%s%s\n", access, error ? ": " : "",
                 error ? error->message().c_str() : "");
    std::abort();
}

}  // namespace tiara::result_detail
