// The tiara executable's exit statuses (docs/scripts.md), each for one kind of end.
#pragma once

namespace tiara::app {

struct ExitStatus {
    // The run ended: the script's last line, the game ending the application, the window closed.
    static constexpr int ended = 0;
    // The game failed to launch, there is no display, or the window is not part of this build.
    static constexpr int no_launch = 1;
    // A mistake in the command line, a folder or file it names, or the script: nothing ran.
    static constexpr int mistake = 2;
    // The run ended, but a file it was to write (a shot, the recording) could not be written;
    // each such file was named, with the reason, on standard error.
    static constexpr int not_written = 3;
};

}  // namespace tiara::app
