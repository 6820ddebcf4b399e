#pragma once
// Names the cases of a parameterised test after their `name` field, so failures say which case.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <type_traits>

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};

// In the unnamed namespace of the test that includes it, where its cases are, so that the test
// framework finds it when it prints a case.
namespace {
/// Prints a case as its name in failure messages.
template <typename Case>
requires std::is_convertible_v<decltype(Case::name), const char*> std::ostream&
operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}
} // namespace
