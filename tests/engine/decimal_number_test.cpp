/*
 * Checks reading decimal text into a double and writing floats and doubles as text. One table of
 * texts and one routine for written text are run twice, first under the locale the process is in
 * and then under one whose decimal mark is a comma, and must give the same answers both times.
 * Not-a-number and negative zero have tests of their own, because comparing with == cannot check
 * them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/decimal_number.h"

using tiara::DecimalRead;
using tiara::read_decimal;
using tiara::write_decimal;

namespace {

struct Case {
    const char* text;
    DecimalRead read;
    double value = 0;  // compared exactly when read is `number` and the value is finite
};

constexpr double inf = std::numeric_limits<double>::infinity();

// The whole text has to be a number, so a space or letter left over makes it malformed. Form is
// judged before size: "1e400x" is malformed although 1e400 alone would be out of range. Too small
// counts as out of range as well ("1e-400"), but a zero stays zero whatever its exponent
// ("0e-999").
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
    // No row expects -1, so a read that reports a number without storing one fails the comparison
    // below.
    double out = -1;
    // A failed ASSERT leaves only this helper, so the caller's loop goes on to the next row.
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
        // A NaN is unequal even to itself, so it can't be a row of the table.
        EXPECT_TRUE(std::isnan(out)) << text;
    }
}

TEST(DecimalNumber, NegativeZeroKeepsItsSign) {
    double out = 1;
    ASSERT_EQ(read_decimal("-0", out), DecimalRead::number);
    // -0.0 == 0.0 holds, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(out));
}

// The text written is the shortest that reads back as the value: as a double, or as a double
// narrowed to the float written.
void expect_writes_shortest() {
    const struct {
        double value;
        const char* text;
    } doubles[] = {{0, "0"}, {1030, "1030"}, {-7.25, "-7.25"}, {0.1, "0.1"}, {14.966, "14.966"}, {3e-5, "3e-05"},
                   {1.0 / 3, "0.3333333333333333"}, {std::numeric_limits<double>::max(), "1.7976931348623157e+308"}};
    for (const auto& c : doubles) EXPECT_EQ(write_decimal(c.value), c.text);
    // As a double, 0.1f is about 0.100000001490116, so "0.1" comes out only if the digits are
    // chosen for a float.
    const struct {
        float value;
        const char* text;
    } floats[] = {{0.1f, "0.1"}, {657.06665f, "657.06665"}, {-156.44444f, "-156.44444"}, {1e-7f, "1e-07"},
                  {std::numeric_limits<float>::max(), "3.4028235e+38"}, {std::numeric_limits<float>::denorm_min(), "1e-45"}};
    for (const auto& c : floats) EXPECT_EQ(write_decimal(c.value), c.text);

    // Every float on a walk through the range comes back as itself.
    for (float f = 1e-30f; f < 1e30f; f = f * 1.37f + 1e-31f) {
        // Each step grows f by about 37 percent, and its negative and its neighbour towards zero
        // are tried too.
        for (const float v : {f, -f, std::nextafter(f, 0.0f)}) {
            double back = 0;
            ASSERT_EQ(read_decimal(write_decimal(v), back), DecimalRead::number) << write_decimal(v);
            // The double read back need not equal v; only its narrowing to float must.
            ASSERT_EQ(static_cast<float>(back), v) << write_decimal(v);
        }
    }
}

TEST(DecimalNumber, WritesTheShortestTextThatReadsBack) { expect_writes_shortest(); }

// Under a locale whose decimal mark is a comma, the point still is the mark and the comma is not.
TEST(DecimalNumber, ThePointIsTheMarkInEveryLocale) {
    // A null name only asks for the current locale. The answer is copied because later setlocale
    // calls may overwrite it.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma_locale = nullptr;
    // Locale names differ between systems. The first that is installed and really has a comma
    // stays in force for the checks below.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
            comma_locale = name;
            break;
        }
    if (!comma_locale) {
        // A candidate without a comma may have been set by the loop, so the old locale is put back
        // before skipping.
        std::setlocale(LC_NUMERIC, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    for (const Case& c : cases) expect_reads(c);
    expect_writes_shortest();
    // The locale belongs to the whole process, so later tests would inherit the comma.
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
