/*
 * Builds each problem or error line whole, newline included, and hands it to stderr in one call.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/message_text.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace tiara {

void log_problem(const std::string& what, const std::string& subject, const std::string& detail) {
    const std::string line = "tiara: " + what + " " + quote_token(subject) + ": " + escaped(detail) + "\n";
    std::fputs(line.c_str(), stderr);
}

void log_error(const Error& error) {
    // Nothing is escaped here, unlike in log_problem: an Error holds its quoted parts already
    // escaped.
    const std::string line = "tiara: " + error.message() + "\n";
    std::fputs(line.c_str(), stderr);
}

void log_debug(const std::string& tag, const std::string& text) {
#ifdef __ANDROID__
    // The fixed "%s" keeps percent signs in `text` from being read as formats.
    __android_log_print(ANDROID_LOG_DEBUG, tag.c_str(), "%s", text.c_str());
#else
    std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), text.c_str());
#endif
}

}  // namespace tiara
