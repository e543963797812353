/*
 * Checks the decimal reader against one table of texts, each with its expected outcome and value.
 * The table is run twice, once under the locale in force and once under one with a decimal comma,
 * and both must give the same results. NaN and negative zero have tests of their own because
 * comparing with == can't verify them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "apps/decimal_number.h"

using tiara::app::DecimalRead;
using tiara::app::read_decimal;

namespace {

struct Case {
    const char* text;
    DecimalRead read;
    double value = 0;  // compared exactly when read is `number` and the value is finite
};

constexpr double inf = std::numeric_limits<double>::infinity();

// The whole text must be well formed before its range matters, so "1e400x" is malformed while
// "1e309" is out of range. A value too small to hold is out of range as well, as in "1e-400", but
// "0e-999" is plainly 0.
const Case cases[] = {
    {"0", DecimalRead::number, 0},
    {"657", DecimalRead::number, 657},
    {"-200", DecimalRead::number, -200},
    {"1.25", DecimalRead::number, 1.25},
    {"0.1", DecimalRead::number, 0.1},
    {".5", DecimalRead::number, 0.5},
    {"-.5", DecimalRead::number, -0.5},
    {"1.", DecimalRead::number, 1},
    {"00012", DecimalRead::number, 12},
    {"2e-1", DecimalRead::number, 0.2},
    {"1E+5", DecimalRead::number, 1e5},
    {"1.7976931348623157e308", DecimalRead::number, std::numeric_limits<double>::max()},
    {"4e-320", DecimalRead::number, 4e-320},  // subnormal, still a number
    {"0e-999", DecimalRead::number, 0},
    {"1e309", DecimalRead::out_of_range},
    {"-1e999", DecimalRead::out_of_range},
    {"1e-400", DecimalRead::out_of_range},
    {"inf", DecimalRead::number, inf},
    {"-Infinity", DecimalRead::number, -inf},
    {"", DecimalRead::malformed},
    {"-", DecimalRead::malformed},
    {".", DecimalRead::malformed},
    {"+1", DecimalRead::malformed},
    {" 1", DecimalRead::malformed},
    {"1 ", DecimalRead::malformed},
    {"--1", DecimalRead::malformed},
    {"e5", DecimalRead::malformed},
    {"1e", DecimalRead::malformed},
    {"1e+", DecimalRead::malformed},
    {"1.2.3", DecimalRead::malformed},
    {"1,5", DecimalRead::malformed},
    {"0x10", DecimalRead::malformed},
    {"2px", DecimalRead::malformed},
    {"1e400x", DecimalRead::malformed},
    {"infin", DecimalRead::malformed},
    {"nan(", DecimalRead::malformed},
    {"nan(a b)", DecimalRead::malformed},
    {"nanx", DecimalRead::malformed},
};

void expect_reads(const Case& c) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    // No row expects -1, so a reader that reports a number without storing it is caught, even in
    // the rows that expect 0.
    double out = -1;
    ASSERT_EQ(read_decimal(c.text, out), c.read);
    if (c.read == DecimalRead::number) {
        EXPECT_EQ(out, c.value);
    }
}

TEST(DecimalNumber, ReadsWhatFromCharsReads) {
    for (const Case& c : cases) expect_reads(c);
}

TEST(DecimalNumber, NamesOfNotANumber) {
    for (const char* text : {"nan", "NaN", "-nan", "nan()", "nan(1)", "NAN(ind_0)"}) {
        double out = 0;
        EXPECT_EQ(read_decimal(text, out), DecimalRead::number) << text;
        // NaN is unequal even to itself, so isnan has to do the check.
        EXPECT_TRUE(std::isnan(out)) << text;
    }
}

TEST(DecimalNumber, NegativeZeroKeepsItsSign) {
    double out = 1;
    ASSERT_EQ(read_decimal("-0", out), DecimalRead::number);
    // -0 equals 0 in a comparison; only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(out));
}

// Under a locale whose decimal mark is a comma, the point still is the mark and the comma is not.
TEST(DecimalNumber, ThePointIsTheMarkInEveryLocale) {
    // Passing null only asks for the current name. It is copied because later setlocale calls may
    // overwrite the returned text.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma_locale = nullptr;
    // Spellings differ between systems. A name that isn't installed yields null and leaves the
    // locale as it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
            comma_locale = name;
            break;
        }
    if (!comma_locale) {
        // A name may have been accepted and yet had no comma, so the locale is put back before the
        // skip leaves the test.
        std::setlocale(LC_NUMERIC, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    for (const Case& c : cases) expect_reads(c);
    // Reached even after a failed row, since a fatal assertion in expect_reads returns only from
    // that helper; later tests get their locale back.
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
