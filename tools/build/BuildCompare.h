#pragma once
// korvana-build --compare: the difference of the run's build from another build, as the totals
// panel shows it against a pinned build: every total either build has, the run's value, the other
// build's value and the difference (the run's less the other's), as text or as one JSON object.
#include "saves/model/SavedPlanners.h"

#include <QString>
#include <optional>

class QCommandLineOption;
class QCommandLineParser;
class Totals;

/// --compare BUNDLE_TEXT.
QCommandLineOption CompareOption();
/// Reads --compare when it is given into `compared`; false with the reason in `error` when its
/// text holds no build.
bool ReadCompareOption(const QCommandLineParser& parser, std::optional<BuildCodes>& compared,
                       QString& error);

/// The report comparing `totals` (of the run's build, whose codes are `codes`) with the build of
/// `compared`, added up on the app's planner models.
QString CompareReport(const BuildCodes& codes, const Totals& totals, const BuildCodes& compared,
                      bool json);
