#pragma once
// The languages of the engine's numbering (the numbers the device reports as its system language
// and the stored "Language" setting holds) by their English names: 0 Afrikaans ... 10 English ...
// 30 Russian ... 42 Unknown. Only 14 of them have text tables; a translation may be for any.
#include <QString>
#include <QStringList>

class EngineLanguages {
public:
    static constexpr int kCount = 43;

    /// The English name of language `language`; empty outside the numbering.
    static QString Name(int language);
    /// Every name, in id order.
    static QStringList Names();
};
