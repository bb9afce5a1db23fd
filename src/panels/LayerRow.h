#pragma once

#include "FlagToggle.h"
#include "canvas/PictureBox.h"

#include <QLabel>

/// The transparent label laid over a whole row, topmost, that takes the pointer for it.
class RowEventLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RowEventLabel(QWidget *row);

signals:
    void pressed(Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers);
    /// The pointer moved with the left button held, or the left button went up.
    void dragged(QPoint globalPos);
    void released(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

/// One component's row in the layers panel: the row picture with the component's
/// thumbnail and texture name. It knows the component it shows and its place in its tab.
class LayerRow : public PictureBox
{
    Q_OBJECT

public:
    LayerRow(QWidget *list, const QImage &rowPicture, const QString &title, const QImage &thumbnail);

    int componentIndex() const { return m_componentIndex; }
    void setComponentIndex(int index) { m_componentIndex = index; }
    /// 1-based place in its tab's list; the row's top follows it.
    int tabPosition() const { return m_tabPosition; }
    void setTabPosition(int position);

    PictureBox *thumbnail() const { return m_thumbnail; }
    QLabel *nameLabel() const { return m_nameLabel; }
    RowEventLabel *eventLabel() const { return m_eventLabel; }
    const RowFlagToggles &flagToggles() const { return m_toggles; }

signals:
    void pressed(int componentIndex, Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers);
    /// The lock or the eye was clicked.
    void flagClicked(int componentIndex, FlagToggle::Kind kind);

private:
    int m_componentIndex = 0;
    int m_tabPosition = 0;
    PictureBox *m_thumbnail;
    QLabel *m_nameLabel;
    RowEventLabel *m_eventLabel;
    RowFlagToggles m_toggles;
};

/// The face the form gives layer rows' names: 宋体 12 pixels, or its substitute.
QFont rowNameFont();
