// Diagnostics. The engine reports problems (a missing asset, a malformed file) as one line on
// standard error; the game logs its single start-up line through log_debug.
#pragma once

#include <string>

#include "engine/core/error.h"

namespace tiara {

// "tiara: <what> '<subject>': <detail>" on standard error, one line: the subject is quoted and
// the detail escaped (engine/core/message_text.h). Used for asset and input problems.
void log_problem(const std::string& what, const std::string& subject, const std::string& detail);
// "tiara: <message>" on standard error: a failure that whoever carries on after it reports.
void log_error(const Error& error);

// A debug-priority line under a tag: the Android log on Android, "D/<tag>: <text>" on standard
// error elsewhere.
void log_debug(const std::string& tag, const std::string& text);

}  // namespace tiara
