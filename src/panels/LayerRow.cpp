/*
 * Builds one layers-panel row and the label that takes the pointer for it. A RowEventLabel covers
 * the whole row and turns presses, left-button moves and left releases into signals with global
 * positions. LayerRow relays the press, and the clicks on its lock and eye, with the component
 * index it holds at that moment, so a row reused for another component reports the new one. The
 * row's top follows its 1-based tab position.
 */
#include "LayerRow.h"

#include "RowPictures.h"

#include <QMouseEvent>

namespace {
// Between the thumbnail and the name.
constexpr int togglesLeft = 53;
} // namespace

RowEventLabel::RowEventLabel(QWidget *row) : QLabel(row)
{
    setObjectName(QStringLiteral("透明标签_图层_事件"));
    setTextFormat(Qt::PlainText); // a text's caption is what the user typed, markup included
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("点击选中；右键打开菜单"));
    setMouseTracking(true); // moving over rows ends the Canvas's hover effects
}

void RowEventLabel::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so the press goes no further than this signal.
    emit pressed(event->button(), event->globalPosition().toPoint(), event->modifiers());
}

void RowEventLabel::mouseMoveEvent(QMouseEvent *event)
{
    // During a move, buttons() holds the buttons that are down, while button() names none.
    if (event->buttons() & Qt::LeftButton)
        emit dragged(event->globalPosition().toPoint());
    // The rows' surface still learns that the pointer moved.
    QLabel::mouseMoveEvent(event);
}

void RowEventLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit released(event->globalPosition().toPoint());
    QLabel::mouseReleaseEvent(event);
}

QFont rowNameFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(12);
    return font;
}

LayerRow::LayerRow(QWidget *list, const QImage &rowPicture, const QString &title, const QImage &thumbnail)
    : PictureBox(list),
      m_thumbnail(new PictureBox(this, PictureBox::Fit::KeepProportions)),
      m_nameLabel(new QLabel(title, this)),
      m_eventLabel(new RowEventLabel(this))
{
    setObjectName(QStringLiteral("图片框_图层_列表"));
    resize(layerRowWidth, layerRowHeight);
    setPicture(rowPicture);

    m_thumbnail->setObjectName(QStringLiteral("图片框_图层_缩略图"));
    m_thumbnail->setGeometry(4, 4, 48, 48);
    m_thumbnail->setPicture(thumbnail);

    m_nameLabel->setObjectName(QStringLiteral("透明标签_图层_名称"));
    m_nameLabel->setGeometry(70, 12, 120, 32);
    m_nameLabel->setFont(rowNameFont());
    m_nameLabel->setTextFormat(Qt::PlainText);

    // Topmost in the row, so that every press on the row reaches it.
    m_eventLabel->setGeometry(rect());
    m_eventLabel->raise();
    connect(m_eventLabel, &RowEventLabel::pressed, this,
            [this](Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers) {
        emit pressed(m_componentIndex, button, globalPos, modifiers);
    });
    // Each toggle reports the row's current component index together with its own kind.
    m_toggles = RowFlagToggles(this, togglesLeft);
    for (FlagToggle *toggle : {m_toggles.lock, m_toggles.eye})
        connect(toggle, &FlagToggle::clicked, this,
                [this, toggle] { emit flagClicked(m_componentIndex, toggle->kind()); });
}

void LayerRow::setTabPosition(int position)
{
    m_tabPosition = position;
    // Place 1 sits at the list's top, and place 3 sits two pitches down.
    move(0, (position - 1) * layerRowPitch);
}
