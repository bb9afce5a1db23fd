#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

/// A box that shows a picture: stretched to the box (canvas pictures, row boxes,
/// handles) or fitted inside it with its proportions kept (thumbnails). Without a
/// picture it shows its background, if it fills one.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { Stretch, KeepProportions };

    explicit PictureBox(QWidget *parent = nullptr, Fit fit = Fit::Stretch);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    /// Shows the box enlarged `factor` times, each pixel of its picture as shown at
    /// factor 1 becoming a block of screen pixels (sharp pixel art). The box's size is
    /// the enlarged one: the caller gives it that size, which repaints it. The cached
    /// picture is the unmagnified one, so a change of scale keeps it.
    void setMagnification(int factor) { m_magnification = factor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect targetRect() const;

    Fit m_fit;
    int m_magnification = 1;
    QImage m_picture;
    QPixmap m_scaled; // the picture at its unmagnified size, made again when that size changes
};
