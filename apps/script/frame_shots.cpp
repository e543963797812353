#include "apps/script/frame_shots.h"

#include <iostream>
#include <memory>

#include "apps/script/script_runner.h"
#include "engine/backends/sdl/frame_capture.h"
#include "engine/core/message_text.h"

namespace tiara::app {

void write_shots(ScriptRunner& runner, const std::string& dir) {
    auto capture = std::make_shared<sdl::FrameCapture>();
    runner.set_shot_handler([&runner, capture, dir](const std::string& name) {
        const Result<void> written = capture->write_png(runner.driver().director(), dir + "/" + name + ".png");
        if (!written)
            std::cerr << "tiara: shot " << quote_token(name) << ": " << escaped(written.error().message()) << '\n';
    });
}

}  // namespace tiara::app
