#pragma once
// Table cases are named by their `name` field: in test names (CaseName, the last argument of
// INSTANTIATE_TEST_SUITE_P) and in failure messages (PrintTo, which a test file brings into the
// namespace of its cases with `using table_cases::PrintTo;` so that GoogleTest finds it).
#include <concepts>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace table_cases {

template <class Case>
concept Named = requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string>;
};

struct CaseName {
    template <Named Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

template <Named Case> void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

} // namespace table_cases

using table_cases::CaseName;
