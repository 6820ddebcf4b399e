#pragma once
// Words-table lines of the calculators' own captions (the titles are lines the pages name).
namespace CalculatorTexts {
constexpr int ArmyTitle = 92;
constexpr int SpeedTitle = 4;
constexpr int TrainingBoost = 196;
constexpr int FromMyBuild = 197;
constexpr int FromMyBuildTip = 198;
constexpr int Reset = 199;
constexpr int ResetAll = 200;
/// The army calculator's column of the sums over every troop kind.
constexpr int Total = 201;
/// "Tier {0}", the name of a tier row.
constexpr int Tier = 202;
/// The names of the rows of the seven troop values.
constexpr int TrainingTime = 203;
constexpr int Might = 204;
constexpr int Food = 205;
constexpr int Stone = 206;
constexpr int Timber = 207;
constexpr int Ore = 208;
constexpr int Gold = 209;
constexpr int TotalTime = 210;
constexpr int TotalEnergy = 211;
/// The tooltip of a count field.
constexpr int CountHint = 212;
} // namespace CalculatorTexts
