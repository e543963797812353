/*
 * Converts doubles and floats to and from text whose decimal mark is a point, leaning on snprintf
 * and strtod and swapping the C locale's mark out or in around them. Reading checks the whole text
 * against the grammar first, so strtod meets only what is known to be a number. Writing tries one
 * digit count after another and keeps the first text that reading turns back into the value.
 */
#include "engine/core/decimal_number.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tiara {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether `word` (lower case) stands in `text` at `from`, in any case.
bool has_word_at(const std::string& text, std::size_t from, const std::string& word) {
    if (text.size() < from + word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[from + k])) != word[k]) return false;
    return true;
}

// inf, infinity, nan or nan(letters, digits, underscores): the rest of `text` from `from`.
bool read_name(const std::string& text, std::size_t from, bool negative, double& out) {
    const std::size_t rest = text.size() - from;
    if ((rest == 3 && has_word_at(text, from, "inf")) || (rest == 8 && has_word_at(text, from, "infinity"))) {
        out = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (!has_word_at(text, from, "nan")) return false;
    const std::size_t open = from + 3;
    if (open < text.size()) {
        // What follows "nan" must be one bracketed run up to the last character: "nan()" and
        // "nan(a_1)" pass, while "nan(" fails because its last character is the opening bracket.
        if (text[open] != '(' || text.back() != ')') return false;
        for (std::size_t k = open + 1; k + 1 < text.size(); ++k)
            if (!std::isalnum(static_cast<unsigned char>(text[k])) && text[k] != '_') return false;
    }
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
}

// `value` to `digits` significant digits, with a point for the locale's decimal mark: in plain
// form ("1030", "0.25") or with an exponent ("3e-05"), whichever is shorter.
std::string printed(double value, int digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    const char* e = std::strchr(text, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    // Outside these exponents the plain form is the longer one; inside them 17 digits give at most
    // 26 characters with a one-byte mark, which fits the buffer.
    if (exponent > -8 && exponent < 24) {
        char plain[48];
        std::snprintf(plain, sizeof plain, "%.*f", std::max(0, digits - 1 - exponent), value);
        // A tie goes to the plain form: 10000 at one digit takes five characters either way,
        // "1e+04" or "10000", and comes out as "10000".
        if (std::strlen(plain) <= std::strlen(text)) std::strcpy(text, plain);
    }
    std::string s = text;
    const char* mark = std::localeconv()->decimal_point;
    const std::string local_mark = mark && *mark ? mark : ".";
    if (const auto at = s.find(local_mark); local_mark != "." && at != std::string::npos) s.replace(at, local_mark.size(), ".");
    return s;
}

// 17 significant digits name every double exactly, so the search always ends.
template <class T>
std::string shortest(T value) {
    constexpr int enough = std::numeric_limits<double>::max_digits10;
    for (int digits = 1;; ++digits) {
        const std::string text = printed(static_cast<double>(value), digits);
        double back = 0;
        // Comparing after narrowing to T lets 0.1f end at "0.1", where the same value as a double
        // needs "0.10000000149011612". The digit limit also ends the loop for a NaN, which equals
        // nothing.
        if (digits >= enough || (read_decimal(text, back) == DecimalRead::number && static_cast<T>(back) == value))
            return text;
    }
}

}  // namespace

std::string write_decimal(double value) { return shortest(value); }
std::string write_decimal(float value) { return shortest(value); }

DecimalRead read_decimal(const std::string& text, double& out) {
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (read_name(text, i, negative, out)) return DecimalRead::number;

    bool any_digit = false, nonzero = false;
    for (; i < text.size() && is_digit(text[i]); ++i) any_digit = true, nonzero |= text[i] != '0';
    const std::size_t point = i;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && is_digit(text[i]); ++i) any_digit = true, nonzero |= text[i] != '0';
    if (!any_digit) return DecimalRead::malformed;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j == text.size() || !is_digit(text[j])) return DecimalRead::malformed;
        for (i = j; i < text.size() && is_digit(text[i]); ++i) {}
    }
    if (i != text.size()) return DecimalRead::malformed;

    // strtod rounds correctly but reads the C locale's decimal mark: give it that mark.
    std::string local = text;
    if (point < local.size() && local[point] == '.') {
        const char* mark = std::localeconv()->decimal_point;
        local.replace(point, 1, mark && *mark ? mark : ".");
    }
    out = std::strtod(local.c_str(), nullptr);
    // A zero result is a failure only if some digit before the exponent was not 0: "0e5" is a true
    // zero, "1e-400" has shrunk to one. `out` is written even then, while malformed text leaves it
    // untouched.
    if (std::isinf(out) || (out == 0 && nonzero)) return DecimalRead::out_of_range;
    return DecimalRead::number;
}

}  // namespace tiara
