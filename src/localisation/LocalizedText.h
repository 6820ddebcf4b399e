#pragma once
// A fixed label of the scene: shows one entry of the words table and follows language changes.
// The entry may also be a widget's tooltip (icon-only controls say what they do on hover).
#include "engine/FrameLoop.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class LocalizedText : public engine::Behaviour {
public:
    /// Where the entry goes: the widget's own text or its tooltip.
    enum class Target { Text, ToolTip };

    /// Shows words entry `textId` in `widget` (for Text, any widget with a "text" property).
    LocalizedText(QWidget* widget, int textId, Target target = Target::Text);
    ~LocalizedText() override;

    void OnChangeLanguage();
    /// At its first frame the label writes its text.
    void Start() override { OnChangeLanguage(); }
    bool IsActive() const override;

    /// Every LocalizedText alive, hidden ones included (the language switch refreshes them all).
    static const std::vector<LocalizedText*>& All() { return sAll; }

    QPointer<QWidget> mWidget;
    int mTextId;
    Target mTarget;

private:
    static inline std::vector<LocalizedText*> sAll;
};
