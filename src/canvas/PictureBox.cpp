#include "PictureBox.h"

#include <QPainter>

namespace {
// Beyond this many pixels the picture is drawn scaled on the fly instead of cached.
constexpr qint64 largestCachedArea = 4096LL * 4096LL;
} // namespace

PictureBox::PictureBox(QWidget *parent, Fit fit) : QWidget(parent), m_fit(fit) {}

void PictureBox::setPicture(const QImage &picture)
{
    // Rows and pictures are often given the picture they already show (a renumbering
    // restores every later one); keeping the scaled copy saves scaling it again.
    if (picture.cacheKey() == m_picture.cacheKey() && !picture.isNull())
        return;
    m_picture = picture;
    m_scaled = QPixmap();
    update();
}

QRect PictureBox::targetRect() const
{
    const QSize box(width() / m_magnification, height() / m_magnification);
    if (m_fit == Fit::Stretch)
        return QRect(QPoint(), box);
    const QSize fitted = m_picture.size().scaled(box, Qt::KeepAspectRatio);
    return QRect(QPoint((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    const QRect target = targetRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    if (m_magnification != 1)
        painter.scale(m_magnification, m_magnification); // without smoothing: blocks of pixels
    // Smooth when shrinking; sharp pixels when enlarging, as the game draws them.
    const bool shrinking = target.width() < m_picture.width() || target.height() < m_picture.height();
    if (qint64(target.width()) * target.height() > largestCachedArea) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, shrinking);
        painter.drawImage(target, m_picture);
        return;
    }
    if (m_scaled.size() != target.size()) {
        m_scaled = QPixmap::fromImage(m_picture.scaled(target.size(), Qt::IgnoreAspectRatio,
                                                       shrinking ? Qt::SmoothTransformation
                                                                 : Qt::FastTransformation));
    }
    painter.drawPixmap(target.topLeft(), m_scaled);
}
