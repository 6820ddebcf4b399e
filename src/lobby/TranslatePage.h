#pragma once
// The translation page as the lobby's translation answers reach it. The translation section page
// implements it; the lobby knows no more of it than this.
#include <QString>

class TranslatePage {
public:
    virtual ~TranslatePage() = default;
    /// The server kept the translation sent last.
    virtual void OnTranslateStored() = 0;
    /// The newest translation players submitted for the entry asked about last; empty when there
    /// is none.
    virtual void ExistTranslate(const QString& _exist) = 0;
};
