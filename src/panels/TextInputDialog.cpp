#include "TextInputDialog.h"

#include "CodePalette.h"
#include "document/AttributeBag.h"
#include "document/HoverCodes.h"
#include "canvas/PreviewPage.h"
#include "canvas/TooltipView.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QString dialogTitle = QStringLiteral("可调窗口大小 - 完成后关闭即可 - 输入文本：");
// Room for the palette's row and a preview of a few lines under a box of the old size.
const QSize startSize(480, 560);
constexpr int previewHeight = 150;
} // namespace

TextInputDialog::TextInputDialog(QWidget *owner, const QString &text)
    : QDialog(owner), m_edit(new QPlainTextEdit(this)), m_previewArea(new QScrollArea(this)),
      m_preview(new TooltipView(m_previewArea))
{
    setWindowTitle(dialogTitle);
    setModal(true);

    auto *palette = new CodePalette(this);
    palette->setObjectName(QStringLiteral("代码_颜色格式"));
    connect(palette, &CodePalette::codeChosen, this, &TextInputDialog::insertCode);

    m_edit->setObjectName(QStringLiteral("编辑框_文本"));
    m_edit->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    m_preview->setObjectName(QStringLiteral("预览_悬浮文字"));
    m_previewArea->setObjectName(QStringLiteral("滚动框_预览"));
    m_previewArea->setWidget(m_preview);
    m_previewArea->setFixedHeight(previewHeight);
    m_previewArea->setFocusPolicy(Qt::NoFocus);
    m_previewArea->setBackgroundRole(QPalette::Dark);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &TextInputDialog::updatePreview);
    updatePreview();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("按钮_确定"));
    cancel->setObjectName(QStringLiteral("按钮_取消"));
    // Return types a line break in the box; it must never press a button.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(palette);
    column->addWidget(m_edit, 1);
    column->addWidget(m_previewArea);
    column->addWidget(buttons);

    resize(startSize);
    m_edit->setFocus();
}

QString TextInputDialog::text() const
{
    return m_edit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

QString TextInputDialog::edit(QWidget *owner, const QString &text)
{
    return ask(owner, text).value_or(text);
}

std::optional<QString> TextInputDialog::ask(QWidget *owner, const QString &text)
{
    TextInputDialog dialog(owner, text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

void TextInputDialog::closeEvent(QCloseEvent *event)
{
    // The window's close button has always applied the text; only 取消 and Escape discard it.
    accept();
    event->accept();
}

void TextInputDialog::insertCode(const QString &typed)
{
    m_edit->insertPlainText(typed);
    m_edit->setFocus();
}

void TextInputDialog::updatePreview()
{
    // Drawn from the text as the editor would store it, "&" codes and all.
    const QString hoverText = HoverCodes::fromAmpersands(bagValueFromLines(text()));
    m_preview->setHoverText(hoverText);
    m_preview->resize(previewSize(hoverText).box);
}
