// Fuzz target: the talent code, as the talents page applies it (a code typed in, saved or loaded)
// against the shipped trees. The input's first byte chooses the state the code lands on (a code
// of that many points, filled by army attack), the rest is the code's text.
#include "academy/talents/model/TalentContent.h"
#include "fuzz/Check.h"

namespace {

using fuzz::Check;

TalentTrees& Trees() {
    static TalentTrees* trees = [] {
        auto* loaded = new TalentTrees;
        LoadTalentContent(*loaded,
                          ContentSource::JsonFolder(QStringLiteral(KORVANA_ASSETS_DIR "/content")));
        return loaded;
    }();
    return *trees;
}

std::vector<int> Levels(const TalentTrees& trees) {
    std::vector<int> levels;
    for (const Talent* talent : trees.Talents()) {
        levels.push_back(talent->mCurLevel);
    }
    return levels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    TalentTrees& trees = Trees();
    Filter filter;
    filter.Add(27);
    trees.ApplyFilter(filter, data[0]);
    const std::vector<int> before = Levels(trees);
    const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    const TalentTrees::CodeResult result = trees.CodeApply(code);
    if (result == TalentTrees::CodeResult::Ignored) {
        Check(Levels(trees) == before, "a code that does not read changes nothing");
    }
    int used = 0;
    for (const Talent* talent : trees.Talents()) {
        Check(talent->mCurLevel >= 0 && talent->mCurLevel <= talent->LevelCount(),
              "every talent holds one of its levels");
        if (result == TalentTrees::CodeResult::Cleared) {
            Check(talent->mCurLevel == 0, "a code that does not fit clears both trees");
        }
    }
    for (int tree = 0; tree < TalentTrees::kTreeCount; ++tree) {
        trees.Root(tree)->CalcLevelsUsed(used);
    }
    Check(used == trees.LevelsUsed(), "the points in use are the trees' levels");

    // The code the trees write is their normal form: it applies and is written again unchanged.
    Totals totals;
    const QString written = trees.RecalcProperties(totals);
    const std::vector<int> after = Levels(trees);
    Check(trees.CodeApply(written) == TalentTrees::CodeResult::Applied, "the written code applies");
    Check(Levels(trees) == after, "the written code gives the same levels");
    Check(trees.RecalcProperties(totals) == written, "the written code reads back the same");
    return 0;
}
