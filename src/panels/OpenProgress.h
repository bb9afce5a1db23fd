#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

/// The progress of one open: a dialog that shows itself once the open has lasted half a
/// second, with a Cancel that stops the open before anything is replaced. While it is
/// shown, each step lets the window repaint; the dialog keeps input away from the rest.
class OpenProgress
{
public:
    OpenProgress(QWidget *window, const QString &guiFile);

    /// `read` of `known` steps are done; false once Cancel was pressed.
    bool step(int read, int known);

    QProgressDialog &dialog() { return m_dialog; }

private:
    QProgressDialog m_dialog;
    /// Since the bar was last moved.
    QElapsedTimer m_sinceStep;
};
