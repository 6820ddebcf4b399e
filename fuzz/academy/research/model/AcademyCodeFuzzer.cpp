// Fuzz target: the academy code, as the academy page applies it (a code typed in, saved, loaded
// or carried by an offer) against the shipped research; also the test the exchange's pages make
// for research in an offer's code.
#include "academy/research/model/AcademyContent.h"
#include "fuzz/Check.h"

#include <QStringList>

namespace {

using fuzz::Check;

Academy& Research() {
    static Academy* academy = [] {
        auto* loaded = new Academy;
        LoadResearchContent(
            *loaded, ContentSource::JsonFolder(QStringLiteral(KORVANA_ASSETS_DIR "/content")));
        loaded->InitFirstTime();
        return loaded;
    }();
    return *academy;
}

std::vector<int> Levels(const Academy& academy) {
    std::vector<int> levels;
    for (const AcademyTree* tree : academy.Trees()) {
        for (const AcademyItem* item : tree->Items()) {
            levels.push_back(item->CurLevel());
        }
    }
    return levels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Academy& academy = Research();
    // Each run starts from research a filter raised: a code that is ignored must leave it so.
    Filter filter;
    filter.Add(size > 0 ? data[0] % 97 : 0);
    academy.ApplyFilter(filter);
    const std::vector<int> before = Levels(academy);
    const QString code =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList parts = code.split(u'&');
    const bool enoughParts =
        !code.isEmpty() && static_cast<std::size_t>(parts.size()) >= academy.Trees().size();

    const bool holdsResearch = academy.HasItems(code);
    academy.CodeApply(code);
    if (!enoughParts) {
        Check(Levels(academy) == before, "a code of too few sections changes nothing");
        Check(!holdsResearch, "a code of too few sections holds no research");
    }
    for (std::size_t k = 0; k < academy.Trees().size(); ++k) {
        const AcademyTree& tree = *academy.Trees()[k];
        const bool reads = enoughParts && tree.Reads(parts[static_cast<qsizetype>(k)]);
        for (const AcademyItem* item : tree.Items()) {
            Check(item->CurLevel() >= 0 && item->CurLevel() <= item->LevelCount(),
                  "every node holds one of its levels");
            if (enoughParts && !reads) {
                Check(item->CurLevel() == 0, "a section that does not read is cleared");
            }
        }
    }

    // The code the academy writes is its normal form: it applies and is written again unchanged.
    Totals totals;
    const QString written = *academy.RecalcProperties(totals);
    const std::vector<int> after = Levels(academy);
    academy.CodeApply(written);
    Check(Levels(academy) == after, "the written code gives the same levels");
    Check(*academy.RecalcProperties(totals) == written, "the written code reads back the same");
    return 0;
}
