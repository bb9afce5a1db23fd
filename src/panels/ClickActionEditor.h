#pragma once

#include "document/RunServices.h"

#include <QObject>

class CanvasView;
class Document;
class Prompts;
class QLineEdit;
class QPushButton;
class QWidget;

/// The "点击事件" button: edits the selected button's click action in its bag.
class ClickActionEditor : public QObject
{
    Q_OBJECT

public:
    /// `button` opens the dialog, over `dialogOwner`, with the button's name from `nameBox`;
    /// the log names the button as `view` shows it.
    ClickActionEditor(Document &document, Prompts &prompts, QWidget *dialogOwner, QPushButton *button,
                      const QLineEdit *nameBox, const CanvasView &view, LogFunction log, QObject *parent = nullptr);

    void editSelection();

private:
    Document &m_document;
    Prompts &m_prompts;
    QWidget *m_dialogOwner;
    const QLineEdit *m_nameBox;
    const CanvasView &m_view;
    LogFunction m_log;
};
