#pragma once

#include <QDialog>
#include <optional>

class QPlainTextEdit;
class QScrollArea;
class TooltipView;

/// The resizable box in which hover texts and texts are typed, with a row of colour and
/// format codes above it and the hover preview of what is typed below. 确定 and closing
/// the window hand the text back; 取消 and Escape discard what was typed.
class TextInputDialog : public QDialog
{
    Q_OBJECT

public:
    /// `text` with CR LF line breaks, as the editor keeps them.
    TextInputDialog(QWidget *owner, const QString &text);

    QString text() const;

    /// Opens the box modally and returns the text it holds when applied, or `text` itself
    /// when discarded.
    static QString edit(QWidget *owner, const QString &text);
    /// As `edit`, but nothing when the user cancels, which a new text must tell apart
    /// from an empty one.
    static std::optional<QString> ask(QWidget *owner, const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void insertCode(const QString &typed);
    void updatePreview();

    QPlainTextEdit *m_edit;
    QScrollArea *m_previewArea;
    TooltipView *m_preview;
};
