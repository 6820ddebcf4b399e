#pragma once
// What the optimiser maximises: the filter's scoring applied to a build's totals. Every filter
// entry of property p and weight w adds w times the total of p and, while the army switch is on, w
// times the total of p's army-wide counterpart, as a candidate's filter score does with its
// bonuses. Unlike a candidate's bonus, a total below zero counts as it is (the shipped content has
// none), so the objective is linear in the totals: a weight per property.
#include "planner/model/Filter.h"
#include "planner/model/Totals.h"

#include <array>

using PropertyWeights = std::array<double, Totals::kCount>;

/// The weight of each property's total in the objective of `filter`.
PropertyWeights ObjectiveWeights(const Filter& filter);
/// The objective of `totals`: the weighted sum of its totals.
double BuildObjective(const PropertyWeights& weights, const Totals& totals);
