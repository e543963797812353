/*
 * Fills a printf pattern through a 128-byte buffer, cutting names at 127 characters.
 */
#include "game/numbered.h"

#include <cstdio>

std::string numbered(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
