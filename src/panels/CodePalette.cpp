#include "CodePalette.h"

#include "canvas/TooltipLayout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int buttonSide = 20;
constexpr int swatchSide = 12;

struct CodeEntry
{
    char16_t code;
    const char16_t *name;
};

// In the order the game lists them: colours 0–f, then the formats and the reset.
constexpr CodeEntry codes[] = {
    {u'0', u"黑"},     {u'1', u"深蓝"},   {u'2', u"深绿"},   {u'3', u"湖蓝"},   {u'4', u"深红"},
    {u'5', u"紫"},     {u'6', u"金"},     {u'7', u"灰"},     {u'8', u"深灰"},   {u'9', u"蓝"},
    {u'a', u"绿"},     {u'b', u"天蓝"},   {u'c', u"红"},     {u'd', u"粉红"},   {u'e', u"黄"},
    {u'f', u"白"},     {u'k', u"随机字符"}, {u'l', u"粗体"},   {u'm', u"删除线"}, {u'n', u"下划线"},
    {u'o', u"斜体"},   {u'r', u"重置格式"},
};

/// A square of the colour, framed so that black and white show on any button.
QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(swatchSide, swatchSide);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, swatchSide - 1, swatchSide - 1);
    return QIcon(pixmap);
}

/// The letter drawn in its own format, so the row reads like the codes' effect.
QFont formatFont(QChar code, QFont font)
{
    font.setBold(code == u'l');
    font.setStrikeOut(code == u'm');
    font.setUnderline(code == u'n');
    font.setItalic(code == u'o');
    return font;
}

} // namespace

CodePalette::CodePalette(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const CodeEntry &entry : codes) {
        const QChar code(entry.code);
        const QString typed = QStringLiteral("&") + code;
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("按钮_代码_") + code);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(buttonSide, buttonSide);
        button->setToolTip(QString::fromUtf16(entry.name) + u' ' + typed);
        if (const std::optional<QColor> colour = gameColour(code)) {
            button->setIcon(swatch(*colour));
        } else {
            button->setText(code);
            button->setFont(formatFont(code, button->font()));
        }
        connect(button, &QToolButton::clicked, this, [this, typed] { emit codeChosen(typed); });
        row->addWidget(button);
    }
    row->addStretch();
}
