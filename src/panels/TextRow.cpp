/*
 * Builds one row of the text tab. The row is a picture box whose position comes from the text id.
 * Its name label forwards presses together with that id, and its lock and eye toggles report
 * clicks with it too.
 */
#include "TextRow.h"

#include "LayerRow.h"
#include "RowPictures.h"

namespace {
constexpr int nameLeft = 18;
constexpr int nameWidth = 160;
// Right of the name.
constexpr int togglesLeft = 179;
} // namespace

TextRow::TextRow(QWidget *list, const QImage &rowPicture, int textId)
    : PictureBox(list), m_nameLabel(new RowEventLabel(this))
{
    setObjectName(QStringLiteral("图片框_图层_列表"));
    resize(layerRowWidth, layerRowHeight);
    setPicture(rowPicture);
    setTextId(textId);

    m_nameLabel->setObjectName(QStringLiteral("透明标签_图层_文本名称"));
    m_nameLabel->setGeometry(nameLeft, 0, nameWidth, layerRowHeight);
    m_nameLabel->setFont(rowNameFont());
    // Placeholder text, shown until setCaption is called.
    m_nameLabel->setText(QStringLiteral("新建文本"));
    connect(m_nameLabel, &RowEventLabel::pressed, this,
            [this](Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers) {
                // m_textId is read when the signal fires, so a row renumbered through setTextId
                // reports its new id.
                emit pressed(m_textId, button, globalPos, modifiers);
            });
    m_toggles = RowFlagToggles(this, togglesLeft);
    for (FlagToggle *toggle : {m_toggles.lock, m_toggles.eye})
        connect(toggle, &FlagToggle::clicked, this, [this, toggle] { emit flagClicked(m_textId, toggle->kind()); });
}

void TextRow::setTextId(int id)
{
    m_textId = id;
    // Example: id 3 lands at 35 + 2 × 55 = 145.
    move(0, firstTextRowTop + (id - 1) * layerRowPitch);
}

void TextRow::setCaption(const QString &caption)
{
    // The label's own line breaks; a CR left over would show as a box.
    QString shown = caption;
    m_nameLabel->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
