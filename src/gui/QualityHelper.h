#pragma once
// A tag on a quality toggle saying which quality grade the toggle stands for (0 white .. 5 orange);
// the quality handlers of the item, jewel and hero pages read it.
#include <QAbstractButton>
#include <QPointer>

class QualityHelper {
public:
    QualityHelper(QAbstractButton* toggle, int quality) : mToggle(toggle), mQuality(quality) {}

    QPointer<QAbstractButton> mToggle;
    int mQuality;
};
