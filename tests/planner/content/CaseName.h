#pragma once
// Names the cases of a parameterised test after their `name` field, so failures say which case.
#include <gtest/gtest.h>
#include <string>

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};
