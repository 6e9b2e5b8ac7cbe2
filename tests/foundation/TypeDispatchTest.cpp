/*
 * Checks two ways of choosing code by run-time type: a list of cases tried in order, and a factory
 * that looks up the controller registered for a model.
 */
#include "foundation/ControllerFactory.h"
#include "foundation/TypeSwitch.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(TypeDispatchTest, TheFirstFittingCaseRunsEvenIfItIsTheDefault) {
    using namespace TypeSwitch;
    std::string ran;
    Do(typeid(int), {Case<char>([&] { ran += 'c'; }), Case<int>([&] { ran += 'i'; }), Default([&] { ran += 'd'; })});
    // Order decides: the default comes first and fits everything, so the int case is not reached.
    Do(typeid(int), {Default([&] { ran += 'd'; }), Case<int>([&] { ran += 'i'; })});
    EXPECT_EQ(ran, "id");
}

TEST(TypeDispatchTest, AControllerIsChosenByTheModelsRunTimeType) {
    struct Report {
        explicit Report(std::range_error& error) : text(error.what()) {}
        std::string text;
    };
    ControllerFactory<Report, std::exception> factory;
    factory.Register<Report, std::range_error>();
    std::range_error known("too far");
    std::logic_error unknown("wrong");
    // The factory knows its models only as std::exception, yet Report's constructor receives the
    // range_error it asks for.
    EXPECT_EQ(factory.CreateController(known)->text, "too far");
    // A model of an unregistered type gives null, not an exception.
    EXPECT_EQ(factory.CreateController(unknown), nullptr);
}

} // namespace
} // namespace plinkary
