/*
 * Connects a script runner's shots to PNG files, drawing the frame at the moment the shot command
 * runs.
 */
#include "apps/script/frame_shots.h"

#include <iostream>
#include <memory>

#include "apps/script/file_replacement.h"
#include "apps/script/script_runner.h"
#include "engine/backends/headless/frame_capture.h"
#include "engine/core/message_text.h"

namespace tiara::app {

void write_shots(ScriptRunner& runner, const std::string& dir) {
    auto capture = std::make_shared<FrameCapture>();
    // The handler keeps the runner by reference, so it must not be called after the runner is
    // gone. The shared pointer keeps one capture alive across shots.
    runner.set_shot_handler([&runner, capture, dir](const std::string& name) -> Result<void> {
        const Result<Bytes> png = capture->png(runner.driver().director());
        const Result<void> written =
            png ? replace_file(dir + "/" + name + ".png", std::string_view(reinterpret_cast<const char*>(png->data()), png->size()))
                : png.error();
        if (!written) std::cerr << "tiara: shot " << quote_token(name) << ": " << written.error().message() << '\n';
        return written;
    });
}

}  // namespace tiara::app
