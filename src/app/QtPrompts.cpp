/*
 * Implements Prompts with Qt's modal dialogs, each owned by m_window except where noted. Message
 * boxes show plain text and pass through showLongListScrolled. That moves everything after the
 * first paragraph of a long text into a details area that is already opened. Questions that can be
 * dismissed return an empty optional, an empty string or a Cancel answer when they are.
 */
#include "QtPrompts.h"

#include "edits/SnapMath.h"
#include "panels/EncodingDialog.h"
#include "panels/PictureExportDialog.h"
#include "panels/TextInputDialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Texts with 25 or more line breaks are split; a text with 24 still shows whole.
constexpr int longestTextShown = 25;

/// A text of many lines (an open's 200 problems) would make the box taller than the
/// screen: its first paragraph stays the box's text and the rest is shown open below it,
/// in a box that scrolls.
void showLongListScrolled(QMessageBox &box, const QString &text)
{
    if (text.count(u'\n') < longestTextShown)
        return;
    // Splits at the first blank line, else at the first line break; for example,
    // "Heading\n\nline1\n…" keeps "Heading" as the text and puts "line1…" in the details.
    const qsizetype blank = text.indexOf(QStringLiteral("\n\n"));
    const qsizetype split = blank > 0 ? blank : text.indexOf(u'\n');
    box.setText(text.left(split));
    box.setDetailedText(text.mid(split).trimmed());
    // Setting detailed text adds an action-role button that toggles the details; clicking it here
    // opens them before exec.
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            button->click(); // the details button: shown at once
    }
}

} // namespace

Prompts::Answer QtPrompts::showMessage(const QString &title, const QString &text, Buttons buttons)
{
    return showMessageOver(m_window, title, text, buttons);
}

Prompts::Answer QtPrompts::showMessageOver(QWidget *owner, const QString &title, const QString &text,
                                           Buttons buttons)
{
    const QMessageBox::StandardButtons shown =
        buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox box(QMessageBox::Information, title, text, shown, owner);
    box.setTextFormat(Qt::PlainText); // texts may carry a name the user typed
    showLongListScrolled(box, text);
    // Escape, closing the box, or anything but Ok counts as Cancel.
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

void QtPrompts::showReport(const QString &title, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, m_window);
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(details);
    showLongListScrolled(box, text);
    box.exec();
}

std::optional<PictureExportChoice> QtPrompts::choosePictureExport(const QString &suggestedPath)
{
    return PictureExportDialog::choose(m_window, suggestedPath);
}

QString QtPrompts::chooseFolder(const QString &prompt)
{
    // An empty string means the user cancelled.
    return QFileDialog::getExistingDirectory(m_window, prompt, QString(), QFileDialog::ShowDirsOnly);
}

std::optional<QString> QtPrompts::editText(const QString &text)
{
    return TextInputDialog::ask(m_window, text);
}

QString QtPrompts::chooseSaveFolder(const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(m_window, title, startFolder, QFileDialog::ShowDirsOnly);
}

std::optional<QString> QtPrompts::askText(const QString &title, const QString &prompt)
{
    bool accepted = false;
    // The accepted flag tells a cancel from an accepted empty entry: a cancel gives nullopt, an
    // empty entry gives an empty string.
    const QString text = QInputDialog::getText(m_window, title, prompt, QLineEdit::Normal, QString(), &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> QtPrompts::askFilledText(const QString &title, const QString &prompt, const QString &text)
{
    bool accepted = false;
    // As askText, but with the field filled with `text` at the start.
    const QString answer = QInputDialog::getText(m_window, title, prompt, QLineEdit::Normal, text, &accepted);
    if (!accepted)
        return std::nullopt;
    return answer;
}

QStringList QtPrompts::choosePictures(const QString &title, const QString &startFolder)
{
    // Qt's own chooser and the Windows one match a filter in any letter case; the
    // upper-case patterns are for system choosers that do not.
    const QString filter = QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF)");
    return QFileDialog::getOpenFileNames(m_window, title, startFolder, filter);
}

Prompts::UnsavedWork QtPrompts::askUnsavedWork(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, m_window);
    box.setTextFormat(Qt::PlainText);
    // Buttons are added with roles so that Enter saves and Escape cancels.
    QPushButton *save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Any other ending, including Escape or closing the box, is Cancel.
    if (box.clickedButton() == save)
        return UnsavedWork::Save;
    return box.clickedButton() == discard ? UnsavedWork::Discard : UnsavedWork::Cancel;
}

bool QtPrompts::offerRecovery(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, m_window);
    box.setTextFormat(Qt::PlainText); // texts carry folder names
    QPushButton *restore = box.addButton(QStringLiteral("恢复"), QMessageBox::YesRole);
    QPushButton *discard = box.addButton(QStringLiteral("不恢复"), QMessageBox::NoRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(discard);
    box.exec();
    // Escape and closing the box both count as not restoring.
    return box.clickedButton() == restore;
}

EncodingChoice QtPrompts::chooseEncoding()
{
    EncodingDialog dialog; // modal without an owner
    dialog.exec();
    return dialog.choice();
}

QString QtPrompts::chooseOpenFile(const QString &title, const QString &startFolder)
{
    // Only .yml files are offered; cancelling gives an empty string.
    return QFileDialog::getOpenFileName(m_window, title, startFolder, QStringLiteral("GUI配置 (*.yml)"));
}

std::optional<int> QtPrompts::askGridSize(int current)
{
    bool accepted = false;
    // Accepts 0 through largestGridUnits in steps of 1, starting from `current`.
    const int units = QInputDialog::getInt(m_window, QStringLiteral("网格"), QStringLiteral("网格间距（单位，0为关闭）："),
                                           current, 0, largestGridUnits, 1, &accepted);
    if (!accepted)
        return std::nullopt;
    return units;
}
