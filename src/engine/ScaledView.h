#pragma once
// The app's window: the scene is laid out once at its design size (a phone in landscape,
// 1280 x 720) and drawn scaled to whatever size the window has, keeping its proportions.
#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace engine {

class ScaledView : public QGraphicsView {
public:
    static constexpr QSize kDesignSize{1280, 720};

    /// Shows `scene` at the design size. The view does not own it; it must outlive the view.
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
