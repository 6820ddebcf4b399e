/*
 * Ties a slider's drag to the build preview: each move calls the given function, and letting go
 * clears the preview.
 */
#include "planner/BuildPreview.h"

#include <QSlider>

namespace BuildPreview {

void WhileDragged(QSlider* slider, std::function<void(int level)> preview) {
    // Without tracking, valueChanged waits for the release, while sliderMoved still reports the
    // drag.
    slider->setTracking(false);
    QObject::connect(slider, &QSlider::sliderMoved, slider,
                     [preview = std::move(preview)](int level) { preview(level); });
    QObject::connect(slider, &QSlider::sliderReleased, slider, [] { Clear(); });
}

} // namespace BuildPreview
