#pragma once

#include "widgets/PictureBox.h"

#include <QLabel>

/// A component's picture on the Canvas. It answers the left release of a drag.
class ComponentPicture : public PictureBox
{
    Q_OBJECT

public:
    ComponentPicture(QWidget *canvas, int componentIndex);

    int componentIndex() const { return m_componentIndex; }
    void setComponentIndex(int index) { m_componentIndex = index; }

signals:
    void released(int componentIndex, QMouseEvent *event);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_componentIndex;
};

/// The transparent label over a component's picture that takes the pointer for it; its
/// caption is the button's name.
class ComponentOverlay : public QLabel
{
    Q_OBJECT

public:
    ComponentOverlay(ComponentPicture *picture, int componentIndex);

    int componentIndex() const { return m_componentIndex; }
    void setComponentIndex(int index) { m_componentIndex = index; }
    /// Writes the caption enlarged `factor` times, as its picture is; the caller gives
    /// the overlay the enlarged size, which repaints it.
    void setMagnification(int factor) { m_magnification = factor; }

signals:
    void pressed(int componentIndex, QMouseEvent *event);
    void released(int componentIndex, QMouseEvent *event);
    void moved(int componentIndex, QMouseEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_componentIndex;
    int m_magnification = 1;
};
