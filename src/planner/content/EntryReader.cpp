/*
 * Turns JSON bytes into checked values for the content loaders. ParseContentList opens a document
 * and takes out its list, and an EntryReader then reads one object's fields, passing nested bonus
 * lists down from list to single bonus. Failures travel through the reader's one error string: the
 * first message stays, later reads still return usable defaults, and the caller has to ask
 * Failed() before trusting what it read. Places are functions that wrap one another, so a
 * message's path is put together only when something fails.
 */
#include "planner/content/EntryReader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace {

// JSON has a single number type, so 3 and 3.0 both pass while 3.5 fails. A string such as "3"
// fails too, because isDouble() is tested first.
bool IsWholeNumber(const QJsonValue& value) {
    return value.isDouble() && std::trunc(value.toDouble()) == value.toDouble();
}

} // namespace

ContentResult<QJsonArray> ParseContentList(const QByteArray& json, const QString& fileName,
                                           const QString& key) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return ContentResult<QJsonArray>::Failure(
            QStringLiteral("%1: not valid JSON (%2 at offset %3)")
                .arg(fileName, parseError.errorString())
                .arg(parseError.offset));
    }
    if (!document.isObject()) {
        return ContentResult<QJsonArray>::Failure(
            QStringLiteral("%1: the top level must be an object").arg(fileName));
    }
    // The reader's place is just the file name, so an absent list reads as "items.json: missing
    // field "slots"" without any code for it here.
    EntryReader root(document.object(), fileName);
    QJsonArray list = root.List(key);
    if (root.Failed()) {
        return ContentResult<QJsonArray>::Failure(root.Error());
    }
    return ContentResult<QJsonArray>::Success(std::move(list));
}

ContentResult<QByteArray> ReadContentFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ContentResult<QByteArray>::Failure(
            QStringLiteral("%1: cannot be read (%2)")
                .arg(ContentFileName(path), file.errorString()));
    }
    return ContentResult<QByteArray>::Success(file.readAll());
}

QString ContentFileName(const QString& path) {
    return QFileInfo(path).fileName();
}

EntryReader::EntryReader(QJsonObject entry, EntryPlace where)
    : mEntry(std::move(entry)), mWhere(std::move(where)) {}

// The lambda owns its copy of the text, so unlike a place that captures references, this one
// cannot dangle.
EntryReader::EntryReader(QJsonObject entry, QString where)
    : EntryReader(std::move(entry), [where = std::move(where)] { return where; }) {}

void EntryReader::Fail(const QString& message) {
    // Keeping the first message matters because later ones may only follow from the defaults
    // returned after it. It also means mWhere runs at most once per reader.
    if (!Failed()) {
        mError = mWhere() + QStringLiteral(": ") + message;
    }
}

QJsonValue EntryReader::Field(const QString& field) {
    const QJsonValue value = mEntry.value(field);
    // Undefined means the key is absent. An explicit null is a present value, so it passes here
    // and is left to the caller's type check.
    if (value.isUndefined()) {
        Fail(QStringLiteral("missing field \"%1\"").arg(field));
    }
    return value;
}

int32_t EntryReader::Number(const QString& field, int32_t min, int32_t max) {
    const QJsonValue value = Field(field);
    if (value.isUndefined()) {
        return min;
    }
    return CheckedNumber(value, field, min, max);
}

// Shared by single fields and list elements, so `name` may be a plain field name or an indexed one
// such as "skills[1]".
int32_t EntryReader::CheckedNumber(const QJsonValue& value, const QString& name, int32_t min,
                                   int32_t max) {
    const double number = value.toDouble();
    if (!IsWholeNumber(value)) {
        Fail(QStringLiteral("field \"%1\" must be a whole number").arg(name));
        return min;
    }
    // Compared as doubles so that huge numbers never reach the conversion.
    if (number < min || number > max) {
        // Fifteen significant digits keep a large value readable: 3000000000 is printed in full
        // instead of as 3e+09.
        Fail(QStringLiteral("%1 %2 out of range %3..%4")
                 .arg(name)
                 .arg(number, 0, 'g', 15)
                 .arg(min)
                 .arg(max));
        return min;
    }
    // The value is whole and within int32_t bounds by now, so the conversion is exact; out of
    // range it would be undefined behaviour.
    return static_cast<int32_t>(number);
}

int32_t EntryReader::OptionalNumber(const QString& field, int32_t min, int32_t max,
                                    int32_t fallback) const {
    const QJsonValue value = mEntry.value(field);
    const double number = value.toDouble();
    // An absent field gives an undefined value, which is not a double, so it takes the same way
    // out as a wrong type. The fallback itself is not held against min..max.
    if (!IsWholeNumber(value) || number < min || number > max) {
        return fallback;
    }
    return static_cast<int32_t>(number);
}

bool EntryReader::Flag(const QString& field) {
    const QJsonValue value = Field(field);
    if (!value.isUndefined() && !value.isBool()) {
        Fail(QStringLiteral("field \"%1\" must be true or false").arg(field));
    }
    // toBool() gives false for anything that is not a boolean, which is the default after a
    // failure.
    return value.toBool();
}

QJsonArray EntryReader::List(const QString& field) {
    const QJsonValue value = Field(field);
    if (!value.isUndefined() && !value.isArray()) {
        Fail(QStringLiteral("field \"%1\" must be a list").arg(field));
    }
    return value.toArray();
}

std::vector<ContentBonusList> EntryReader::ReadBonusLists(const QString& field, std::size_t count) {
    const QJsonArray lists = List(field);
    // This is also true when an earlier field of the same entry failed; the lists are then
    // skipped, as the entry is already lost.
    if (Failed()) {
        return {};
    }
    if (static_cast<std::size_t>(lists.size()) != count) {
        Fail(QStringLiteral("field \"%1\" must hold %2 lists, not %3")
                 .arg(field)
                 .arg(count)
                 .arg(lists.size()));
        // An empty result differs in size from the expected count, which is how BonusLists knows
        // to leave its array at default lists.
        return {};
    }
    std::vector<ContentBonusList> result;
    result.reserve(count);
    for (qsizetype quality = 0; quality < lists.size(); ++quality) {
        const EntryPlace place = [&field, quality] {
            return QStringLiteral("%1[%2]").arg(field).arg(quality);
        };
        result.push_back(BonusList(lists.at(quality), place));
    }
    return result;
}

// Places nest: ReadBonusLists passes "bonuses[3]", and entry 1 of that list becomes
// "bonuses[3][1]".
ContentBonusList EntryReader::BonusList(const QJsonValue& list, const EntryPlace& place) {
    if (!list.isArray()) {
        Fail(QStringLiteral("%1 must be a list").arg(place()));
        return {};
    }
    ContentBonusList bonuses;
    const QJsonArray entries = list.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const EntryPlace at = [&place, i] { return QStringLiteral("%1[%2]").arg(place()).arg(i); };
        const ContentBonus bonus = ReadBonus(entries.at(i), at, false);
        // A bad bonus drops the whole list, so no partly read list is returned.
        if (Failed()) {
            return {};
        }
        bonuses.push_back(bonus);
    }
    return bonuses;
}

ContentBonus EntryReader::ReadBonus(const QJsonValue& value, const EntryPlace& place,
                                    bool allowNone) {
    if (!value.isObject()) {
        Fail(QStringLiteral("%1 must be an object").arg(place()));
        return {};
    }
    // The bonus's own fields are reported with its place inside the entry.
    EntryReader bonus(value.toObject(), place);
    // COUNT is one past the last property, hence the -1. NONE lies inside this range, so the range
    // check lets it through and it needs the test that follows.
    const int32_t property = bonus.Number(QStringLiteral("property"), 0,
                                          static_cast<int32_t>(EnumItemProperty::COUNT) - 1);
    if (!bonus.Failed() && !allowNone && property == static_cast<int32_t>(EnumItemProperty::NONE)) {
        bonus.Fail(QStringLiteral("property 97 (NONE) is not a bonus"));
    }
    // Only the type is checked: fractions and negative amounts are accepted, and the amount is
    // narrowed to float on return.
    const QJsonValue amount = bonus.Field(QStringLiteral("value"));
    if (!amount.isUndefined() && !amount.isDouble()) {
        bonus.Fail(QStringLiteral("field \"value\" must be a number"));
    }
    if (bonus.Failed()) {
        // The inner error already starts with the bonus's place, and Fail puts this entry's place
        // before it: "items.json: item 17 (slot MAIN_HAND): " and then "bonuses[3][1]: property
        // 140 out of range 0..105".
        Fail(bonus.Error());
        return {};
    }
    return {static_cast<EnumItemProperty>(property), static_cast<float>(amount.toDouble())};
}

std::vector<int32_t> EntryReader::NumberList(const QString& field, int32_t min, int32_t max) {
    const QJsonArray list = List(field);
    std::vector<int32_t> numbers;
    // Stops at the first bad element, and the numbers read before it are discarded below. An empty
    // list is no failure and gives an empty result.
    for (qsizetype i = 0; i < list.size() && !Failed(); ++i) {
        numbers.push_back(
            CheckedNumber(list.at(i), QStringLiteral("%1[%2]").arg(field).arg(i), min, max));
    }
    return Failed() ? std::vector<int32_t>{} : numbers;
}

ContentBonusList EntryReader::Bonuses(const QString& field) {
    const QJsonValue list = Field(field);
    // The place captures `field` by reference, which is fine because BonusList calls it only
    // before returning.
    return list.isUndefined() ? ContentBonusList{} : BonusList(list, [&field] { return field; });
}

ContentBonus EntryReader::BonusOrNone(const QString& field) {
    const QJsonValue bonus = Field(field);
    return bonus.isUndefined() ? ContentBonus{}
                               : ReadBonus(
                                     bonus, [&field] { return field; }, true);
}
