#include "localisation/LocalizeManager.h"

#include "engine/ArabicShaper.h"
#include "engine/Assets.h"
#include "engine/Widgets.h"
#include "localisation/DisplayForms.h"

#include <QEvent>
#include <QLabel>
#include <QTextLayout>

const std::array<int, LocalizeManager::kLanguageCount> LocalizeManager::sLanguageIds{
    10, 30, 34, 21, 15, 39, 28, 14, 38, 41, 40, 37, 1, 27};

const std::array<QString, LocalizeManager::kLanguageCount> LocalizeManager::sLanguageNames{
    QStringLiteral("English"),   QStringLiteral("Русский"),  QStringLiteral("Español"),
    QStringLiteral("Italiano"),  QStringLiteral("Deutsch"),  QStringLiteral("Tiếng việt"),
    QStringLiteral("Português"), QStringLiteral("Français"), QStringLiteral("Український"),
    QStringLiteral("繁體中文"),  QStringLiteral("简体中文"), QStringLiteral("Türk"),
    QStringLiteral("العربية"),   QStringLiteral("Polski")};

const std::array<QString, LocalizeManager::kSectionCount> LocalizeManager::sAllTextNames{
    QStringLiteral("Text/words_"),      QStringLiteral("Text/academy_"),
    QStringLiteral("Text/fams_"),       QStringLiteral("Text/fam_props_"),
    QStringLiteral("Text/heroes_"),     QStringLiteral("Text/talents_"),
    QStringLiteral("Text/item_props_"), QStringLiteral("Text/item_types_"),
    QStringLiteral("Text/item_sets_"),  QStringLiteral("Text/items_"),
    QStringLiteral("Text/jewels_")};

bool LocalizeManager::HasMultiLineEntries(int section) {
    return section == WORDS || section == ACADEMY || section == FAM_PROPS;
}

namespace {
// One pass over the format: an argument is written as it stands, even when it holds "{0}" or "{1}"
// itself (a user's text passed in must not be filled a second time).
QString Formatted(const QString& format, const QString& arg0, const QString* arg1) {
    QString out;
    out.reserve(format.size() + arg0.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const bool placeholder = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}';
        if (placeholder && format[i + 1] == '0') {
            out += arg0;
            i += 2;
        } else if (placeholder && format[i + 1] == '1' && arg1) {
            out += *arg1;
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Writes `text` into `label` and lays out the label's ancestors at once, so that its width is the
// one it is drawn at, also inside a page that has not been shown yet (Qt lays pages out on show).
void LayOutNowWith(QLabel* label, const QString& text) {
    label->setText(text);
    engine::RebuildLayoutsAroundNow(label);
}

// Where each display line of `text` starts when `widget` wraps it.
QList<int> DisplayLineStarts(QWidget* widget, const QString& text) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !label->wordWrap()) {
        return {0};
    }
    LayOutNowWith(label, text);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal width = std::max(1, label->contentsRect().width());
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.append(line.textStart());
    }
    layout.endLayout();
    return starts.isEmpty() ? QList<int>{0} : starts;
}

QString ReversedWords(const QString& text) {
    QStringList words = text.split(' ');
    std::reverse(words.begin(), words.end());
    return words.join(' ');
}

// A part of a right-to-left line in the order it is drawn: shaped entries already are; numbers and
// words of a left-to-right script stay as written; punctuation and spaces alone face the other
// way, brackets mirrored.
QString VisualPart(const QString& part) {
    if (engine::HasRightToLeft(part)) {
        return part;
    }
    for (const QChar c : part) {
        if (c.isLetterOrNumber()) {
            return part;
        }
    }
    QString turned;
    for (auto c = part.crbegin(); c != part.crend(); ++c) {
        turned += c->hasMirrored() ? c->mirroredChar() : *c;
    }
    return turned;
}

// Writes Arabic into a widget, and wraps it again when the widget, a wrapping label, changes width:
// the wrap is made of line feeds for the width the label had when the text was written.
class ArabicRewrap : public QObject {
public:
    static void Write(QWidget* widget, const QString& text) {
        ArabicRewrap& rewrap = Instance();
        // Wrapping lays the label out, which may resize it: that resize is the wrap's own.
        rewrap.mWrapping = true;
        engine::SetWidgetText(widget, LocalizeManager::WrappedForArabic(widget, text));
        rewrap.mWrapping = false;
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->wordWrap()) {
            label->setProperty(kText, text);
            label->setProperty(kWidth, label->contentsRect().width());
            label->installEventFilter(&rewrap);
        }
    }
    static void Forget(QWidget* widget) {
        if (widget && widget->property(kText).isValid()) {
            widget->removeEventFilter(&Instance());
            widget->setProperty(kText, QVariant());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() == QEvent::Resize && label && !mWrapping &&
            label->property(kWidth).toInt() != label->contentsRect().width() &&
            LocalizeManager::sLanguage == LocalizeManager::kArabic) {
            Write(label, label->property(kText).toString());
        }
        return false;
    }

private:
    static constexpr const char* kText = "korvanaArabicText";
    static constexpr const char* kWidth = "korvanaArabicWidth";
    static ArabicRewrap& Instance() {
        static ArabicRewrap rewrap;
        return rewrap;
    }
    bool mWrapping = false;
};
} // namespace

QStringList LocalizeManager::ParseTable(const QByteArray& utf8, bool barsToLineFeeds) {
    QString text = QString::fromUtf8(utf8);
    if (barsToLineFeeds) {
        // Bars become line feeds inside entries, after the split, so they never add entries.
        QStringList lines = text.split('\n');
        for (QString& line : lines) {
            line.replace('|', '\n');
        }
        return lines;
    }
    return text.split('\n');
}

std::optional<QStringList> LocalizeManager::ReadTable(int lang, int section, bool barsToLineFeeds) {
    const auto bytes = engine::ReadTextAsset(sAllTextNames[static_cast<std::size_t>(section)] +
                                             QString::number(lang));
    if (!bytes) {
        return std::nullopt;
    }
    return ParseTable(*bytes, barsToLineFeeds);
}

void LocalizeManager::LoadTextAssets(int lang) {
    sLanguage = lang;
    for (int k = 0; k < kSectionCount; ++k) {
        auto table = ReadTable(lang, k, HasMultiLineEntries(k));
        if (!table) {
            continue;
        }
        // Only tables read now are shaped: a section kept from an earlier load is already laid out
        // for its own language.
        if (lang == kArabic) {
            for (QString& entry : *table) {
                if (!entry.isEmpty()) {
                    entry =
                        engine::WithLeftToRightOverride(engine::ShapeArabic(entry).remove('\r'));
                }
            }
        }
        sAllTexts[static_cast<std::size_t>(k)] = std::move(*table);
    }
    DisplayForms::Apply(lang, sAllTexts[WORDS], lang == kArabic);
    if (sOnLanguageLoaded) {
        if (const int index = IndexOfLanguage(sLanguage); index >= 0) {
            sOnLanguageLoaded(index);
        }
    }
}

int LocalizeManager::IndexOfLanguage(int lang) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (sLanguageIds[static_cast<std::size_t>(i)] == lang) {
            return i;
        }
    }
    return -1;
}

bool LocalizeManager::CheckCurrentLang(int index) {
    return index >= 0 && index < kLanguageCount &&
           sLanguageIds[static_cast<std::size_t>(index)] == sLanguage;
}

void LocalizeManager::SetCurrentLang(int index) {
    if (index >= 0 && index < kLanguageCount) {
        LoadTextAssets(sLanguageIds[static_cast<std::size_t>(index)]);
    }
}

QString LocalizeManager::Lookup(int section, int id) {
    const QStringList& table = sAllTexts[static_cast<std::size_t>(section)];
    return id >= 0 && id < table.size() ? table[id] : QString();
}

QString LocalizeManager::GetText(int id) {
    return Lookup(WORDS, id);
}

QString LocalizeManager::GetText(int id, const QString& arg0) {
    return Formatted(GetText(id), arg0, nullptr);
}

QString LocalizeManager::GetText(int id, const QString& arg0, const QString& arg1) {
    return Formatted(GetText(id), arg0, &arg1);
}

QStringList LocalizeManager::GetAllTexts(int section) {
    return GetAllTexts(kEnglish, section);
}

QStringList LocalizeManager::GetAllTexts(int lang, int section) {
    if (section < 0 || section >= kSectionCount) {
        return {};
    }
    if (lang == sLanguage) {
        return sAllTexts[static_cast<std::size_t>(section)];
    }
    return ReadAllTexts(lang, section);
}

QStringList LocalizeManager::ReadAllTexts(int lang, int section) {
    if (section < 0 || section >= kSectionCount) {
        return {};
    }
    return ReadTable(lang, section, true).value_or(QStringList());
}

std::optional<QString> LocalizeManager::LoadInfoAssets(const QString& name) {
    const auto bytes = engine::ReadTextAsset("Text/" + name + QString::number(sLanguage));
    if (!bytes) {
        return std::nullopt;
    }
    return QString::fromUtf8(*bytes);
}

void LocalizeManager::FixArabic(QWidget* widget, int id) {
    FixArabic(widget, GetText(id));
}

void LocalizeManager::FixArabic(QWidget* widget, const QString& text) {
    if (sLanguage != kArabic || text.isEmpty()) {
        ArabicRewrap::Forget(widget);
        engine::SetWidgetText(widget, text);
        return;
    }
    ArabicRewrap::Write(widget, text);
}

QString LocalizeManager::WrappedForArabic(QWidget* widget, const QString& text) {
    QString output;
    for (const QString& paragraph : engine::WithoutDirectionMarks(text).split('\n')) {
        const QString reversed = ReversedWords(paragraph);
        const QList<int> starts = DisplayLineStarts(widget, reversed);
        for (int i = 0; i < starts.size(); ++i) {
            const int end =
                i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(reversed.size());
            output += ReversedWords(reversed.mid(starts[i], end - starts[i])).trimmed() + '\n';
        }
    }
    while (output.endsWith('\n')) {
        output.chop(1);
    }
    return engine::WithLeftToRightOverride(output);
}

QString LocalizeManager::Compose(const QStringList& parts) {
    if (sLanguage != kArabic) {
        return parts.join(QString());
    }
    QString visual;
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        visual += VisualPart(engine::WithoutDirectionMarks(*part));
    }
    return engine::WithLeftToRightOverride(visual);
}
