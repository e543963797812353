// Why something could not be done, as the one line a runner prints (after "tiara: ") or a test
// compares. Every function of the engine and the apps that can fail returns one inside a Result
// (result.h); the wording is part of the contract: tests, the browser page and the docs quote it.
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
