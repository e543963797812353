/*
 * Exercises a type that holds either a value or an error. Helpers take a flag that selects
 * failure, and the tests read both sides of what comes back for a copyable value, a move-only one
 * and void, then check that reading the absent side ends the program.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/result.h"

namespace tiara {
namespace {

struct Base {
    // Must be virtual, since a Derived is deleted through a std::unique_ptr<Base>.
    virtual ~Base() = default;
    virtual int id() const { return 1; }
};
struct Derived : Base {
    int id() const override { return 2; }
};

Result<std::string> named(bool fails) {
    if (fails) return Error("no name");
    return "tiara";  // converts as a std::string would
}

Result<std::unique_ptr<Base>> made(bool fails) {
    if (fails) return Error("nothing made");
    auto derived = std::make_unique<Derived>();
    return derived;  // moved, and converted to the base
}

TEST(Result, HoldsTheValueOrTheError) {
    const Result<std::string> name = named(false);
    ASSERT_TRUE(name.ok());
    EXPECT_TRUE(static_cast<bool>(name));
    EXPECT_EQ(*name, "tiara");
    EXPECT_EQ(name->size(), 5u);

    const Result<std::string> none = named(true);
    EXPECT_FALSE(none.ok());
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_EQ(none.error().message(), "no name");
}

TEST(Result, MovesAMoveOnlyValueOut) {
    Result<std::unique_ptr<Base>> object = made(false);
    ASSERT_TRUE(object.ok());
    // The std::move lets the pointer leave the Result, as a std::unique_ptr can't be copied.
    std::unique_ptr<Base> taken = std::move(object).value();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->id(), 2);
    EXPECT_EQ(made(true).error().message(), "nothing made");
}

TEST(Result, VoidIsSuccessOrAnError) {
    const Result<void> done;
    EXPECT_TRUE(done.ok());
    Result<void> outcome = Error("disk full");
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().message(), "disk full");
    // Empty braces make a successful Result<void>, so this assignment drops the error held until
    // now.
    outcome = {};
    EXPECT_TRUE(outcome.ok());
}

TEST(ResultDeathTest, ReadingTheWrongSideEndsTheProgramSayingWhat) {
    // The text is matched against what the dying child process writes to stderr.
    EXPECT_DEATH(static_cast<void>(named(true).value()), "the value of a failed Result was read: no name");
    EXPECT_DEATH(static_cast<void>(named(false).error()), "the error of a Result that succeeded was read");
    EXPECT_DEATH(static_cast<void>(Result<void>().error()), "the error of a Result that succeeded was read");
}

}  // namespace
}  // namespace tiara
