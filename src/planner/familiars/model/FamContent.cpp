/*
 * Converts each familiar record of the content into a Fam for the model. LoadRoster does the
 * loading and is given MakeFam as the conversion; the planner's own state, such as the lock, is
 * not set here.
 */
#include "planner/familiars/model/FamContent.h"

#include "planner/content/ContentToModel.h"
#include "planner/content/FamContentLoader.h"
#include "planner/familiars/model/FamsModel.h"

namespace {
std::unique_ptr<Fam> MakeFam(const FamRecord& record) {
    auto fam = std::make_unique<Fam>();
    fam->mId = record.mId;
    fam->mIsDonate = record.mIsDonate;
    fam->mType = record.mType;
    fam->mParams = ToItemProperties(record.mParams);
    fam->mFamProps = record.mFamProps;
    fam->mWarFamParam = record.mWarFamParam;
    // ItemProperty keeps its property as a number, so the record's type is cast.
    fam->mWarParam = {static_cast<int32_t>(record.mWarParam.mType), record.mWarParam.mValue};
    return fam;
}
} // namespace

void LoadFamContent(FamsModel& model, const ContentSource& source) {
    LoadRoster(model, source, kFamiliarsFile, MakeFam);
}
