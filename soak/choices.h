// Where a random player's decisions come from: a seeded generator for the soak, the bytes of an
// input for the fuzzer. The player asks the same questions either way, so a fuzzer explores the
// game as deliberately as the soak does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace tiara::soak {

class Choices {
public:
    virtual ~Choices() = default;
    // A whole number from 0 to n - 1 (n > 0).
    virtual unsigned below(unsigned n) = 0;
    // A number from lo to hi.
    virtual float between(float lo, float hi) = 0;
    // True once there is nothing more to decide with: the player's run ends.
    virtual bool used_up() const = 0;

    // True with the given chance (0 to 1).
    bool chance(float p) { return between(0, 1) < p; }
};

// An endless seeded stream: the same seed gives the same decisions on every machine.
class SeededChoices : public Choices {
public:
    explicit SeededChoices(std::uint32_t seed) : engine_(seed) {}
    unsigned below(unsigned n) override;
    float between(float lo, float hi) override;
    bool used_up() const override { return false; }

private:
    // std::mt19937 is specified to the bit; the standard distributions are not, so the
    // conversions are done here.
    std::mt19937 engine_;
};

// Decisions read from a byte string, two bytes each; used up with the bytes.
class ByteChoices : public Choices {
public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    unsigned below(unsigned n) override;
    float between(float lo, float hi) override;
    bool used_up() const override { return at_ >= size_; }

private:
    unsigned next16();

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace tiara::soak
