/*
 * Paints a placeholder for the empty Canvas: a checkerboard across the whole widget, then, when
 * there is room, a dashed rounded frame with an arrow, a tray and two centred lines of text. Every
 * position is worked out from the widget's current rect on each paint.
 */
#include "DropHint.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QString hintTitle = QStringLiteral("把GUI底图拖到这里");
const QString hintDetail = QStringLiteral("PNG、JPG、BMP、GIF，须在贴图目录之内");
constexpr int checkerSize = 16;
} // namespace

DropHint::DropHint(QWidget *parent) : QWidget(parent) {}

void DropHint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The checkerboard of image editors: the Canvas is where pictures go.
    const QColor light(226, 228, 232);
    const QColor dark(214, 217, 222);
    for (int y = 0; y < height(); y += checkerSize) {
        for (int x = 0; x < width(); x += checkerSize) {
            // Alternates by the sum of tile indices: the tile at (0,0) is light, (16,0) dark,
            // (16,16) light again.
            const bool odd = ((x + y) / checkerSize) % 2;
            // Tiles at the right and bottom edges may overhang the widget; the painter clips them.
            painter.fillRect(x, y, checkerSize, checkerSize, odd ? dark : light);
        }
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // The frame is inset 60 pixels on every side.
    const QRectF frame = QRectF(rect()).adjusted(60, 60, -60, -60);
    // A widget under 240 pixels either way shows only the checkerboard: 230 wide leaves a frame
    // 110 wide, which stops here.
    if (frame.width() < 120 || frame.height() < 120)
        return;
    painter.setPen(QPen(QColor(120, 130, 145), 2, Qt::DashLine));
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRoundedRect(frame, 12, 12);

    // A downward arrow into a tray.
    const QPointF centre = frame.center() - QPointF(0, 40);
    QPainterPath arrow;
    arrow.moveTo(centre + QPointF(-10, -40));
    arrow.lineTo(centre + QPointF(10, -40));
    arrow.lineTo(centre + QPointF(10, -5));
    arrow.lineTo(centre + QPointF(26, -5));
    arrow.lineTo(centre + QPointF(0, 22));
    arrow.lineTo(centre + QPointF(-26, -5));
    arrow.lineTo(centre + QPointF(-10, -5));
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 110, 140));
    painter.drawPath(arrow);
    painter.setPen(QPen(QColor(90, 110, 140), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPolyline(QPolygonF({centre + QPointF(-40, 18), centre + QPointF(-40, 34),
                                    centre + QPointF(40, 34), centre + QPointF(40, 18)}));

    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(QColor(60, 70, 85));
    // The title band starts 50 below the icon centre; the detail line uses a band of the same size
    // 32 lower.
    const QRectF textBox(frame.left(), centre.y() + 50, frame.width(), 30);
    painter.drawText(textBox, Qt::AlignCenter, hintTitle);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(95, 105, 120));
    painter.drawText(textBox.translated(0, 32), Qt::AlignCenter, hintDetail);
}
