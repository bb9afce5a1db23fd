#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

/// Makes a child control of a form: its form name as objectName(), at its form place.
template <class Control, class... Args>
Control *placeControl(QWidget *parent, const char16_t *name, QRect geometry, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromUtf16(name));
    control->setGeometry(geometry);
    return control;
}
