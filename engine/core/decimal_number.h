// Reading and writing a decimal number the same way whatever the C locale and whichever C++
// library: a point is always the decimal mark. Scripts and particle files read their numbers so. The accepted text is what std::from_chars takes for a double in its
// general format: an optional minus, digits with an optional point (".5" and "1." too), an
// optional exponent; or inf, infinity, nan, nan(...) in any case. No sign plus, no blanks.
#pragma once

#include <string>

namespace tiara {

enum class DecimalRead {
    number,        // `out` holds the nearest double (an infinity or NaN for their names)
    malformed,     // the text is not such a number
    out_of_range,  // too large for a double, or so small that it reads as zero
};

DecimalRead read_decimal(const std::string& text, double& out);

// The shortest text that read_decimal reads back as `value` (finite): the fewest significant
// digits, plainly or with an exponent, whichever is shorter: "0.5", "1030", "3e-05".
std::string write_decimal(double value);
// The shortest text that read_decimal reads back as a double which narrows to `value`.
std::string write_decimal(float value);

}  // namespace tiara
