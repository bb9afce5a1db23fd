/*
 * A modal plain-text editor that shows text with LF breaks and hands it back with CR LF breaks. It
 * keeps the edit box sized to the window frame on every resize. edit() builds the dialog, runs it
 * and reads the text after exec() returns, whichever way it was closed.
 */
#include "TextInputDialog.h"

#include <QPlainTextEdit>

namespace {
const QString dialogTitle = QStringLiteral("可调窗口大小 - 完成后关闭即可 - 输入文本：");
} // namespace

TextInputDialog::TextInputDialog(QWidget *owner, const QString &text)
    : QDialog(owner), m_edit(new QPlainTextEdit(this))
{
    setWindowTitle(dialogTitle);
    setModal(true);
    m_edit->setObjectName(QStringLiteral("编辑框_文本"));
    m_edit->setGeometry(0, 0, 349, 326);
    // The incoming text is copied before replace(), which works in place, since `text` is const;
    // each CR LF pair becomes one LF for the editor.
    m_edit->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    resize(365, 365);
}

QString TextInputDialog::text() const
{
    // Turns breaks back into CR LF: "a\nb" comes back as "a\r\nb".
    return m_edit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

QString TextInputDialog::edit(QWidget *owner, const QString &text)
{
    TextInputDialog dialog(owner, text);
    // exec()'s result is not looked at, so closing by any means still returns the current text.
    dialog.exec();
    return dialog.text();
}

void TextInputDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The form measures the window with its frame; the box fills what the frame leaves.
    const QSize outer = frameGeometry().size();
    // Example: a frame of 400 by 300 gives a box of 384 by 261.
    m_edit->resize(outer.width() - 16, outer.height() - 39);
}
