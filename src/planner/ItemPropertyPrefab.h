#pragma once
// A property label: the entries of the filter panel's two lists, one per bonus property. The
// label's tooltip is the property's full name, for names too long for their place.
#include <QLabel>
#include <QPointer>
#include <QWidget>

class ItemPropertyPrefab {
public:
    /// `text` shows the property's name; `object` is the entry's scene object (shown and hidden).
    ItemPropertyPrefab(QWidget* object, QWidget* text);
    virtual ~ItemPropertyPrefab() = default;

    void SetType(int type);
    void OnChangeLanguage();

    QWidget* Object() const { return mObject; }

    QPointer<QWidget> mObject;
    QPointer<QWidget> mText;
    int mType = 0;
};

/// An entry of the filter list: a property with a weight set by its slider (whole values x 0.1),
/// the weight always written beside the name.
class FilterPropertyPrefab : public ItemPropertyPrefab {
public:
    FilterPropertyPrefab(QWidget* object, QWidget* text, class QSlider* slider, QLabel* weightText);

    /// Sets the slider without it reporting a change.
    void SetSliderValue(int value);
    int SliderValue() const;
    /// The weight becomes `importance`, and its text follows.
    void SetImportance(float importance);

    QPointer<QSlider> mSlider;
    QPointer<QLabel> mWeightText;
    float mImportance = 0.0f;
};
