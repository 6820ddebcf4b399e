/*
 * Copies content bonuses one for one into a model's list, in order and with each property as its
 * number, and prints loader errors.
 */
#include "planner/content/ContentToModel.h"

#include <QTextStream>

ItemProperties ToItemProperties(const ContentBonusList& bonuses) {
    ItemProperties list;
    list.reserve(bonuses.size());
    for (const ContentBonus& bonus : bonuses) {
        list.push_back({static_cast<int32_t>(bonus.mType), bonus.mValue});
    }
    return list;
}

void ReportContentError(const QString& error) {
    QTextStream(stderr) << error << '\n';
}
