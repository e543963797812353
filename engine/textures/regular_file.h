// Reading a file as every reader of the program does (assets, scripts, settings): only a regular
// file is read, a folder, FIFO or device is refused by what it is without waiting on it, a file
// is read up to a bound, and a failure says why in words a message can end with: "does not
// exist", "is a folder, not a file", "cannot be read (Permission denied)".
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/result.h"
#include "engine/textures/asset_source.h"

namespace tiara {

// At most `max_bytes` from the start of the regular file at `path`.
Result<Bytes> read_file_start(const std::string& path, std::size_t max_bytes);

// The whole regular file at `path`; one of more than `limit` bytes is refused after reading one
// byte beyond ("is larger than 16 MiB").
Result<Bytes> read_whole_file(const std::string& path, std::size_t limit);
// A file's start read with a bound of limit + 1, taken as the whole file: refused as above when
// it holds more than `limit` bytes.
Result<Bytes> whole_within(Result<Bytes> start, std::size_t limit);

// A size in the largest unit that shows it whole: "16 MiB", "1 KiB", "100 bytes".
std::string size_text(std::size_t bytes);

}  // namespace tiara
