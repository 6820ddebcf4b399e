#pragma once
// Every user-visible text comes from the text tables of one language: 11 sections, each a list of
// lines addressed by number. This service knows the 14 shipped languages, loads a language's tables
// from the text assets, answers lookups and lays Arabic out for a left-to-right renderer.
// Main thread only. A lookup past the end of a table gives an empty text (a content slip must not
// crash the app).
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QWidget;

class LocalizeManager {
public:
    static constexpr int kLanguageCount = 14;
    static constexpr int kSectionCount = 11;
    static constexpr int kEnglish = 10;
    static constexpr int kArabic = 1;

    enum Section : int {
        WORDS = 0,
        ACADEMY = 1,
        FAMS = 2,
        FAM_PROPS = 3,
        HEROES = 4,
        TALENTS = 5,
        ITEM_PROPS = 6,
        ITEM_TYPES = 7,
        ITEM_SETS = 8,
        ITEMS = 9,
        JEWELS = 10,
    };

    /// Language ids and their display names, in drop-down order.
    static const std::array<int, kLanguageCount> sLanguageIds;
    static const std::array<QString, kLanguageCount> sLanguageNames;
    /// Asset name prefixes of the sections, in section order.
    static const std::array<QString, kSectionCount> sAllTextNames;
    /// The loaded tables, in section order.
    static inline std::array<QStringList, kSectionCount> sAllTexts;
    /// Language id of the loaded tables; English before the first load.
    static inline int sLanguage = kEnglish;
    /// Told the drop-down index of each language loaded; set by the controller, which keeps the
    /// drop-down in step.
    static inline std::function<void(int index)> sOnLanguageLoaded;

    /// Loads the 11 tables of language `lang`. A section without an asset keeps its previous table.
    static void LoadTextAssets(int lang);
    /// True when the language at drop-down `index` is the loaded one.
    static bool CheckCurrentLang(int index);
    /// Loads the language at drop-down `index`.
    static void SetCurrentLang(int index);
    /// Drop-down index of language `lang`, or -1 when it has no tables.
    static int IndexOfLanguage(int lang);

    static QString GetText(int id);
    /// Entry `id` used as a format: "{0}" (and "{1}") replaced by the arguments.
    static QString GetText(int id, const QString& arg0);
    static QString GetText(int id, const QString& arg0, const QString& arg1);
    static QString GetAcademyItem(int id) { return Lookup(ACADEMY, id); }
    static QString GetFam(int id) { return Lookup(FAMS, id); }
    static QString GetFamProperty(int id) { return Lookup(FAM_PROPS, id); }
    static QString GetHero(int id) { return Lookup(HEROES, id); }
    static QString GetTalentName(int id) { return Lookup(TALENTS, id); }
    static QString GetItemProperty(int id) { return Lookup(ITEM_PROPS, id); }
    static QString GetItemType(int id) { return Lookup(ITEM_TYPES, id); }
    static QString GetItemSet(int id) { return Lookup(ITEM_SETS, id); }
    static QString GetItemName(int id) { return Lookup(ITEMS, id); }
    static QString GetJewelName(int id) { return Lookup(JEWELS, id); }

    /// The English table of `section`, read afresh (bars become line feeds in every section) unless
    /// English is loaded. A missing asset gives an empty list.
    static QStringList GetAllTexts(int section);
    /// The table of `section` in language `lang`, the same way.
    static QStringList GetAllTexts(int lang, int section);
    /// The table of `section` in language `lang` read afresh even when it is the loaded one, so
    /// as written (the loaded Arabic tables are shaped for display).
    static QStringList ReadAllTexts(int lang, int section);
    /// The whole text of the asset "Text/" + name + loaded language id, or nothing.
    static std::optional<QString> LoadInfoAssets(const QString& name);

    /// Writes words entry `id` into `widget` (see the string form).
    static void FixArabic(QWidget* widget, int id);
    /// Writes `text` into `widget`; with Arabic loaded, each paragraph is wrapped to the widget's
    /// width so that its first display line holds the paragraph's first words, and wrapped again
    /// whenever the widget's width changes (a label laid out while its page was hidden, say).
    static void FixArabic(QWidget* widget, const QString& text);

    /// One text made of `parts` in reading order: table entries, numbers, punctuation and spaces
    /// ({name, ": "}, {level word, "60", " ", kind}). Joined as they stand, except with Arabic
    /// loaded, where the entries are shaped in visual order: the parts are then set right to
    /// left, each number and word kept as written (-1 stays -1) and each run of punctuation
    /// turned to face the other way, so ": " ends the name it follows.
    static QString Compose(const QStringList& parts);

    /// True for the sections whose entries may span lines, written with a bar ('|') for each line
    /// feed; in the other sections a bar is a bar.
    static bool HasMultiLineEntries(int section);
    /// Splits a text asset into entries at line feeds; `barsToLineFeeds` turns '|' into line feeds.
    static QStringList ParseTable(const QByteArray& utf8, bool barsToLineFeeds);

    /// `text` wrapped for `widget` as FixArabic writes it with Arabic loaded.
    static QString WrappedForArabic(QWidget* widget, const QString& text);

private:
    static QString Lookup(int section, int id);
    static std::optional<QStringList> ReadTable(int lang, int section, bool barsToLineFeeds);
};
