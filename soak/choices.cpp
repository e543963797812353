#include "soak/choices.h"

namespace tiara::soak {

unsigned SeededChoices::below(unsigned n) {
    // The modulo bias of a 32-bit draw is far below what a soak can notice.
    return static_cast<unsigned>(engine_() % n);
}

float SeededChoices::between(float lo, float hi) {
    const double unit = static_cast<double>(engine_()) / 4294967296.0;
    return lo + static_cast<float>(unit) * (hi - lo);
}

unsigned ByteChoices::next16() {
    unsigned value = 0;
    for (int i = 0; i < 2; ++i, ++at_) value = (value << 8) | (at_ < size_ ? data_[at_] : 0u);
    return value;
}

unsigned ByteChoices::below(unsigned n) { return next16() % n; }

float ByteChoices::between(float lo, float hi) {
    return lo + static_cast<float>(next16()) / 65535.0f * (hi - lo);
}

}  // namespace tiara::soak
