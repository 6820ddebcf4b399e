#pragma once
// The app's window: the scene, laid out once at its own size (the one chosen for the screen at
// start), drawn scaled to whatever size the window has, keeping its proportions; at the size it
// was laid out for, one of its pixels is one of the window's.
#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace engine {

class ScaledView : public QGraphicsView {
public:
    /// Shows `scene` at its size. The view does not own it; it must outlive the view.
    explicit ScaledView(QWidget* scene);
    /// Gives the scene back un-owned: its owner, not the view, deletes it.
    ~ScaledView() override;

    QWidget* Scene() const { return mScene; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> mScene;
    QGraphicsProxyWidget* mProxy = nullptr;
};

} // namespace engine
