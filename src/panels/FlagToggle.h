#pragma once

#include "document/Composition.h"

#include <QWidget>

class QPainter;

/// A row's small lock or eye button. It shows the document's state, set from outside;
/// a click only asks for the change. A plain widget, not a QAbstractButton: rows enter and
/// leave the lists' view all the time, and a button's style and accessibility made each
/// window resize among 1,000 components half again as slow.
class FlagToggle : public QWidget
{
    Q_OBJECT

public:
    using Kind = ElementFlag;

    FlagToggle(Kind kind, QWidget *row);

    Kind kind() const { return m_kind; }
    /// Locked, or hidden.
    bool isOn() const { return m_on; }
    void setOn(bool on);

    QSize sizeHint() const override { return {side, side}; }

    static constexpr int side = 16;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void paintLock(QPainter &painter) const;
    void paintEye(QPainter &painter) const;

    Kind m_kind;
    bool m_on = false;
};

/// A row's lock and eye, one above the other at `left`, above everything else of the row.
struct RowFlagToggles
{
    FlagToggle *lock = nullptr;
    FlagToggle *eye = nullptr;

    RowFlagToggles() = default;
    RowFlagToggles(QWidget *row, int left);
    void show(ElementFlags flags) const;
};
