#pragma once

#include "panels/PanelWidgets.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

/// Every control of the main window the editor works with, owned by the window: the
/// Canvas's and the panels' (its bases) and the window's own.
/// Each one carries its form name as objectName(), e.g. "编辑框_坐标x".
struct MainWindowWidgets : PanelWidgets
{
    // Left column: save, the ActivityLog, the links.
    QPushButton *donate = nullptr;
    QPushButton *save = nullptr;
    QLabel *joinGroupLink = nullptr;
    QLabel *contactLink = nullptr;
    QPlainTextEdit *activityLog = nullptr;
    // Middle: the drop hint, the notice frame, the separators.
    QWidget *dropHint = nullptr;
    QLabel *dropHintCaption = nullptr;
    QFrame *noticeFrame = nullptr;
    QFrame *leftSeparator = nullptr;
    QFrame *rightSeparator = nullptr;
    QWidget *rightColumn = nullptr;
};
