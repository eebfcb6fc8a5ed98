/*
 * Checks the project's Expected type, which holds either a value or an error, through its chaining
 * operations. Two parameterised tables apply each operation once to a success and once to a
 * failure, and compare the result rendered as text by shown(), so each row reads as a pair of
 * expected outcomes. The first table uses an int value with a string error and the second a void
 * value. Two plain tests then carry move-only values along a chain and check that callbacks for
 * the branch not taken are never run.
 */
#include "expected.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace veltrane;

namespace {

using Number = Expected<int, std::string>;
using Done = Expected<void, std::string>;

// Overloads let shown() print both the int and the string errors, since transform_error can turn a
// string error into an int one.
std::string text(int n)
{
    return std::to_string(n);
}
std::string text(const std::string &s)
{
    return s;
}

// Renders a result as "error <reason>", "done" for a void success, or "value <v>"; the if
// constexpr keeps *result from being compiled when T is void, where there is no value to read.
template <class T, class E> std::string shown(const Expected<T, E> &result)
{
    if (!result)
        return "error " + text(result.error());
    if constexpr (std::is_void_v<T>)
        return "done";
    else
        return "value " + text(*result);
}

// Fails on odd input, so on 6 one step gives 3, and a second chained step stops with "3 is odd".
Number half(int n)
{
    if (n % 2 != 0)
        return Unexpected(text(n) + " is odd");
    return n / 2;
}

// Each operation applied to a value (6) and to a failure ("no number").
struct NumberCase {
    const char *name;
    // gtest calls this to print a parameter; printing only the name keeps the callback object out
    // of failure output.
    friend void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.name; }
    std::function<std::string(Number)> apply;
    std::string fromValue;
    std::string fromFailure;
};

class ExpectedOperations : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ExpectedOperations, OnAValueAndOnAFailure)
{
    EXPECT_EQ(GetParam().apply(Number(6)), GetParam().fromValue);
    EXPECT_EQ(GetParam().apply(Number(Unexpected(std::string("no number")))),
              GetParam().fromFailure);
}

// The name generator turns each row's name into its own test name, so a failing row is reported by
// the operation it covers.
INSTANTIATE_TEST_SUITE_P(
    Monadic, ExpectedOperations,
    ::testing::Values(
        NumberCase{"AndThenRunsTheNextStep", [](Number n) { return shown(n.and_then(half)); },
                   "value 3", "error no number"},
        NumberCase{"AndThenStopsAtTheFirstFailure",
                   [](Number n) { return shown(n.and_then(half).and_then(half)); },
                   "error 3 is odd", "error no number"},
        NumberCase{"AndThenOnAConstValue", [](const Number n) { return shown(n.and_then(half)); },
                   "value 3", "error no number"},
        NumberCase{
            "TransformChangesTheValueAndItsType",
            [](Number n) { return shown(n.transform([](int v) { return text(v) + " bytes"; })); },
            "value 6 bytes", "error no number"},
        NumberCase{"TransformToNothing", [](Number n) { return shown(n.transform([](int) {})); },
                   "done", "error no number"},
        NumberCase{"OrElseRecovers",
                   [](Number n) {
                       // On the value 6 the callback is skipped and 6 passes through; on the
                       // failure it replaces the error with the value 0.
                       return shown(n.or_else([](const std::string &) { return Number(0); }));
                   },
                   "value 6", "value 0"},
        NumberCase{"OrElseCanFailAgain",
                   [](Number n) {
                       return shown(n.or_else(
                           [](const std::string &e) { return Number(Unexpected(e + ", again")); }));
                   },
                   "value 6", "error no number, again"},
        NumberCase{"TransformErrorRewordsTheReason",
                   [](Number n) {
                       // Only the failure is reworded; the value 6 comes out untouched.
                       return shown(n.transform_error(
                           [](const std::string &e) { return "Veltrane found " + e; }));
                   },
                   "value 6", "error Veltrane found no number"},
        NumberCase{"TransformErrorChangesItsType",
                   [](Number n) {
                       // "no number" has nine characters, so the new int error prints as "error
                       // 9".
                       return shown(n.transform_error(
                           [](const std::string &e) { return static_cast<int>(e.size()); }));
                   },
                   "value 6", "error 9"},
        NumberCase{"ValueOr", [](Number n) { return text(n.value_or(-1)); }, "6", "-1"},
        NumberCase{"ErrorOr", [](Number n) { return n.error_or("none"); }, "none", "no number"}),
    [](const auto &info) { return std::string(info.param.name); });

// The same for a step that gives nothing back: done, or failed with "disk full".
struct DoneCase {
    const char *name;
    friend void PrintTo(const DoneCase &c, std::ostream *os) { *os << c.name; }
    std::function<std::string(Done)> apply;
    std::string fromDone;
    std::string fromFailure;
};

class ExpectedVoidOperations : public ::testing::TestWithParam<DoneCase> {};

TEST_P(ExpectedVoidOperations, OnDoneAndOnAFailure)
{
    EXPECT_EQ(GetParam().apply(Done()), GetParam().fromDone);
    // A default-constructed Done is the void success; the failure carries "disk full".
    EXPECT_EQ(GetParam().apply(Done(Unexpected(std::string("disk full")))), GetParam().fromFailure);
}

INSTANTIATE_TEST_SUITE_P(
    Monadic, ExpectedVoidOperations,
    ::testing::Values(
        DoneCase{"AndThenGivesTheNextValue",
                 [](Done d) { return shown(d.and_then([] { return Number(1); })); }, "value 1",
                 "error disk full"},
        DoneCase{"AndThenStopsAtTheFirstFailure",
                 [](Done d) {
                     // The callback's own failure "locked" replaces the done state, while an
                     // earlier "disk full" skips the callback and is kept.
                     return shown(
                         d.and_then([] { return Done(Unexpected(std::string("locked"))); }));
                 },
                 "error locked", "error disk full"},
        DoneCase{"TransformMakesAValue",
                 [](Done d) { return shown(d.transform([] { return 2; })); }, "value 2",
                 "error disk full"},
        DoneCase{
            "OrElseRecovers",
            [](Done d) { return shown(d.or_else([](const std::string &) { return Done(); })); },
            "done", "done"},
        DoneCase{"TransformErrorRewordsTheReason",
                 [](Done d) {
                     return shown(d.transform_error(
                         [](const std::string &e) { return "Veltrane found " + e; }));
                 },
                 "done", "error Veltrane found disk full"},
        DoneCase{"ErrorOr", [](Done d) { return d.error_or("none"); }, "none", "disk full"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ExpectedChain, MoveOnlyValuesTravelThroughAChain)
{
    using Owned = Expected<std::unique_ptr<int>, std::string>;
    // std::move lets the chain hand the pointer on instead of copying it: 20 becomes 21 in
    // and_then, then 21 times 2 gives 42 in transform.
    Owned start(std::make_unique<int>(20));
    const Expected<int, std::string> result =
        std::move(start)
            .and_then([](std::unique_ptr<int> p) { return Owned(std::make_unique<int>(*p + 1)); })
            .transform([](std::unique_ptr<int> p) { return *p * 2; });
    EXPECT_EQ(shown(result), "value 42");
}

TEST(ExpectedChain, AStepAfterAFailureIsNeverCalled)
{
    // Every callback bumps this shared counter, so any call on a branch that should be skipped
    // leaves it above zero.
    int calls = 0;
    // Declared const so the const overloads of and_then and transform are the ones exercised.
    const Number failed(Unexpected(std::string("no number")));
    (void)failed.and_then([&](int) {
        ++calls;
        return Number(0);
    });
    (void)failed.transform([&](int) { return ++calls; });
    (void)Number(6).or_else([&](const std::string &) {
        ++calls;
        return Number(0);
    });
    (void)Number(6).transform_error([&](const std::string &) { return ++calls; });
    EXPECT_EQ(calls, 0);
}

} // namespace
