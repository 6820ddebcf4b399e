/*
 * Creates labels and buttons whose object names let the style sheet pick them out.
 */
#pragma once
// Widget makers shared by the page layouts.
#include <QLabel>
#include <QPushButton>

inline QLabel* NewLabel(QWidget* parent, const char* objectName, bool wrap = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(wrap);
    return label;
}

inline QPushButton* NewButton(QWidget* parent, const char* objectName) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // Clicking a button leaves the keyboard focus where it was, for example in a text field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
