#pragma once

#include "BorderPictures.h"
#include "TooltipLayout.h"

#include <QWidget>

/// The game's tooltip for a hover text, drawn the way its preview page lays it out: a
/// black box, the four grey border pictures stretched along its edges, and the text from
/// 19,16 on, every character in a cell of 8 pixels a GBK byte and 16 a line.
class TooltipView : public QWidget
{
    Q_OBJECT

public:
    explicit TooltipView(QWidget *parent);

    /// The hover text as stored ("\n\" between lines, "§" codes).
    void setHoverText(const QString &hoverText);
    const QString &hoverText() const { return m_hoverText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawBorder(QPainter &painter) const;
    void drawRun(QPainter &painter, const TooltipRun &run, QPoint lineTopLeft) const;

    QList<BorderPicture> m_borders;
    QString m_hoverText;
    QList<TooltipLine> m_lines;
};

/// The tooltip's face: 16 pixels, one whose Latin letters are half as wide as its Chinese.
QFont tooltipFont();
