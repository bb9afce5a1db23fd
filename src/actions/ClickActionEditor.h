#pragma once

#include <QObject>

class Editor;

/// The "点击事件" button: edits the selected button's click action in its bag.
class ClickActionEditor : public QObject
{
    Q_OBJECT

public:
    explicit ClickActionEditor(Editor &editor);

    void editSelection();

private:
    Editor &m_editor;
};
