#pragma once

#include <QPixmap>
#include <QWidget>

/// A box that shows a picture stretched to its own size (canvas pictures, thumbnails,
/// row boxes, handles). Without a picture it shows its background, if it fills one.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    const QPixmap &picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
