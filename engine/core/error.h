// Why something could not be done, in one line: what a runner prints after "tiara: ", a test
// compares, or a caller puts its own context in front of ("cannot decode: " + libpng's). Every
// function of the engine and the apps that can fail returns one inside a Result (result.h). The
// wording is part of the contract: tests, the browser page and the docs quote it.
#pragma once

#include <string>
#include <utility>

namespace tiara {

class Error {
public:
    // `message` is one line, its quoted parts already escaped (engine/core/message_text.h).
    explicit Error(std::string message) : message_(std::move(message)) {}

    const std::string& message() const { return message_; }

private:
    std::string message_;
};

}  // namespace tiara
