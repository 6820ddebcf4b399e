// The floor the app's cold start is measured against: a Qt Widgets window with one label that
// ends once it has been painted, as `korvana --exit-after-first-paint` does.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {
class PaintedOnce : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        // Ends once this paint is done, the way the app ends after its first paint.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    PaintedOnce window(QStringLiteral("Korvana"));
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
