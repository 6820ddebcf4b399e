#include "engine/Widgets.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace engine {

bool IsShownInScene(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isWindow()) {
            // The scene's root counts as shown, also offscreen where it never is; a page kept
            // outside the window until it first shows is hidden and does not.
            return !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
        }
        if (w->isHidden()) {
            return false;
        }
    }
    return false;
}

void SetStyleProperty(QWidget* widget, const char* name, const QString& value) {
    if (!widget || widget->property(name).toString() == value) {
        return;
    }
    widget->setProperty(name, value);
    // The style sheet reads properties when it polishes: a new value needs a new polish.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void RebuildLayoutNow(QWidget* widget) {
    if (auto* layout = widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

void RebuildLayoutsAroundNow(QWidget* widget) {
    QList<QWidget*> chain;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        chain.prepend(w);
    }
    for (QWidget* w : chain) {
        RebuildLayoutNow(w);
        // A scroll view places its viewport and sets its scroll range when it is told of a new
        // layout, which a view that is not on screen yet would only hear of when it shows.
        if (qobject_cast<QAbstractScrollArea*>(w)) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(w, &request);
        }
    }
}

std::array<QPointF, 4> WorldCorners(const QWidget* widget) {
    const QRect r = widget->rect();
    const QWidget* window = widget->window();
    auto map = [&](QPoint p) { return QPointF(widget->mapTo(window, p)); };
    return {map(r.bottomLeft()), map(r.topLeft()), map(r.topRight()), map(r.bottomRight())};
}

void SetSiblingIndex(QWidget* widget, int index) {
    auto* box = widget->parentWidget() ? qobject_cast<QBoxLayout*>(widget->parentWidget()->layout())
                                       : nullptr;
    if (!box || box->indexOf(widget) == index) {
        return;
    }
    box->removeWidget(widget);
    box->insertWidget(index, widget);
}

int SiblingIndex(const QWidget* widget) {
    auto* box = widget->parentWidget() ? qobject_cast<QBoxLayout*>(widget->parentWidget()->layout())
                                       : nullptr;
    return box ? box->indexOf(widget) : -1;
}

void SetWidgetText(QWidget* widget, const QString& text) {
    widget->setProperty("text", text);
}

QString WidgetText(const QWidget* widget) {
    return widget->property("text").toString();
}

void SetShown(QWidget* widget, bool shown) {
    if (widget) {
        widget->setVisible(shown);
    }
}

void SetBold(QWidget* text, bool bold) {
    // A font set again lays the widget out again even when it is the same.
    if (text && text->font().bold() != bold) {
        QFont font = text->font();
        font.setBold(bold);
        text->setFont(font);
    }
}

void MoveInReadingDirection(QWidget* widget, const QPoint& position) {
    if (!widget) {
        return;
    }
    const QWidget* parent = widget->parentWidget();
    if (parent && parent->isRightToLeft()) {
        widget->move(parent->width() - position.x() - widget->width(), position.y());
    } else {
        widget->move(position);
    }
}

} // namespace engine
