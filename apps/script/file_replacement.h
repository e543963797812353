// A file written whole or not at all: what is written goes into a temporary file beside it
// ("NAME.tmpPID-N", in the same folder, so that the final rename never crosses a file system),
// which takes the file's name only once everything is written and flushed to the disk. Until
// then, and whenever anything fails (a full disk, a folder that cannot be written), a file of
// that name keeps what it held. Every file the runners write for the player goes this way: the
// settings, photos, screenshots, recordings, the soak's replay scripts.
//
//   Result<FileReplacement> file = FileReplacement::begin(path);
//   if (!file) return file.error();
//   file->stream() << text;
//   return file->commit();       // "cannot write 'out/a.png': No space left on device"
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace tiara::app {

class FileReplacement {
public:
    // Makes the temporary file beside `path`; the Error says why it cannot be made.
    static Result<FileReplacement> begin(const std::string& path);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(FileReplacement&&) noexcept;
    FileReplacement& operator=(FileReplacement&&) noexcept;

    const std::string& path() const;
    const std::string& temporary_path() const;

    // Where the content goes. Its flush (std::endl) writes what it holds to the temporary file,
    // so that a process that dies leaves what was written until then there. The first failure
    // is kept for commit() to report.
    std::ostream& stream();

    // Writes what is left, flushes it to the disk and renames the temporary file over the file.
    // The Error names the file and the first reason anything failed: "cannot write 'r.txt': No
    // space left on device". Afterwards the FileReplacement is spent.
    Result<void> commit();
    // As commit(), but under the name `other` and never over an existing file: false, with the
    // FileReplacement still usable, when a file of that name exists.
    Result<bool> commit_if_new(const std::string& other);

private:
    struct Impl;
    explicit FileReplacement(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// `bytes` as the whole new content of the file at `path`, through a FileReplacement.
Result<void> replace_file(const std::string& path, std::string_view bytes);

}  // namespace tiara::app
