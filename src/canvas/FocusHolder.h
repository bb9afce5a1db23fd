#pragma once

#include <QWidget>

/// Holds the keyboard focus so that the editor's shortcuts reach it while no edit box
/// has it. Qt gives no focus to hidden widgets, so a holder stays shown but paints
/// nothing and lets every mouse event through to what lies beneath.
class FocusHolder : public QWidget
{
    Q_OBJECT

public:
    explicit FocusHolder(QWidget *parent = nullptr);
};
