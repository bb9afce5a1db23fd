#pragma once

#include <QDialog>

class QPlainTextEdit;

/// The resizable box in which hover texts and texts are typed. It has no buttons: the
/// user closes it when done, and closing it in any way hands the text back.
class TextInputDialog : public QDialog
{
    Q_OBJECT

public:
    /// `text` with CR LF line breaks, as the editor keeps them.
    TextInputDialog(QWidget *owner, const QString &text);

    QString text() const;

    /// Opens the box modally and returns the text it holds when closed.
    static QString edit(QWidget *owner, const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *m_edit;
};
