#pragma once

#include <QWidget>

/// A text component on the Canvas: its caption, transparent, one line every 16 pixels in
/// a 16-pixel face whose Latin letters take 8 pixels and Chinese ones 16, so the text fills
/// the box its GBK bytes size it to. It takes the pointer for its text.
class TextLabel : public QWidget
{
    Q_OBJECT

public:
    TextLabel(QWidget *canvas, int textId);

    int textId() const { return m_textId; }
    void setTextId(int id) { m_textId = id; }
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    /// A selected text shows a thin outline, since texts have no handles.
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }
    /// Draws the caption enlarged `factor` times, to fill a box enlarged as much; the
    /// caller gives the box that size, which repaints it.
    void setMagnification(int factor);

signals:
    void pressed(int textId, QMouseEvent *event);
    void released(int textId, QMouseEvent *event);
    void moved(int textId, QMouseEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_textId;
    QString m_caption;
    bool m_marked = false;
    int m_magnification = 1;
};

/// The face of texts on the Canvas: 黑体 16 pixels, or an even-width substitute.
QFont canvasTextFont();
