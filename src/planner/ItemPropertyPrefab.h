#pragma once
// A property label: the entries of the filter panel's two lists, one per bonus property. The
// label's tooltip is the property's full name, for names too long for their place.
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <optional>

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
/// the weight always written beside the name, and the least total the optimiser must reach in
/// its minimum field (empty: none).
class FilterPropertyPrefab : public ItemPropertyPrefab {
public:
    FilterPropertyPrefab(QWidget* object, QWidget* text, class QSlider* slider, QLabel* weightText,
                         class QLineEdit* minimumField);

    /// Sets the slider without it reporting a change.
    void SetSliderValue(int value);
    int SliderValue() const;
    /// The weight becomes `importance`, and its text follows.
    void SetImportance(float importance);

    /// The minimum the field's text gives (ReadTypedMinimum); nothing while it gives none.
    std::optional<double> Minimum() const;
    /// The field shows `minimum` (nothing: empty).
    void SetMinimum(std::optional<double> minimum);
    /// The field's hint, and its tooltip saying whether its text counts (after each edit and a
    /// change of language).
    void ShowMinimumState();

    QPointer<QSlider> mSlider;
    QPointer<class QLineEdit> mMinimumField;
    QPointer<QLabel> mWeightText;
    float mImportance = 0.0f;
};
