#include "QtPrompts.h"

#include "actions/TextInputDialog.h"

#include <QFileDialog>
#include <QMessageBox>

Prompts::Answer QtPrompts::showMessage(const QString &title, const QString &text, Buttons buttons)
{
    const QMessageBox::StandardButtons shown =
        buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox box(QMessageBox::Information, title, text, shown, m_window);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

QString QtPrompts::chooseFolder(const QString &prompt)
{
    return QFileDialog::getExistingDirectory(m_window, prompt, QString(), QFileDialog::ShowDirsOnly);
}

QString QtPrompts::editText(const QString &text)
{
    return TextInputDialog::edit(m_window, text);
}
