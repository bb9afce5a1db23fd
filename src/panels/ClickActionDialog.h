#pragma once

#include <QDialog>

class Prompts;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// What a button does when a player clicks it, as its bag keeps it.
struct ClickAction
{
    QString commands; ///< one per line, CR LF between them
    QString targetGui;
    bool asOperator = false;
    bool closeMenu = false;
};

/// The resizable dialog that edits a button's click action. It has no cancel button:
/// closing it without "确认" discards the edits.
class ClickActionDialog : public QDialog
{
    Q_OBJECT

public:
    ClickActionDialog(QWidget *owner, Prompts &prompts, const QString &buttonName, const ClickAction &action);

signals:
    /// The user confirmed an action that passed both checks.
    void confirmed(const ClickAction &action);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void confirm();

    Prompts &m_prompts;
    QLineEdit *m_targetGui;
    QPlainTextEdit *m_commands;
    QCheckBox *m_asOperator;
    QPushButton *m_confirm;
    QCheckBox *m_closeMenu;
};
