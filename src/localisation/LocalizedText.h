#pragma once
// A fixed label of the scene: shows one entry of the words table and follows language changes.
#include "engine/FrameLoop.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class LocalizedText : public engine::Behaviour {
public:
    /// Shows words entry `textId` in `widget` (any widget with a "text" property).
    LocalizedText(QWidget* widget, int textId);
    ~LocalizedText() override;

    void OnChangeLanguage();
    /// At its first frame the label writes its text.
    void Start() override { OnChangeLanguage(); }
    bool IsActive() const override;

    /// Every LocalizedText alive, hidden ones included (the language switch refreshes them all).
    static const std::vector<LocalizedText*>& All() { return sAll; }

    QPointer<QWidget> mWidget;
    int mTextId;

private:
    static inline std::vector<LocalizedText*> sAll;
};
