#pragma once

#include <QObject>

class Editor;

/// The hovertext button: edits the hover text of the selected component or text.
class HoverTextEditor : public QObject
{
    Q_OBJECT

public:
    explicit HoverTextEditor(Editor &editor);

    /// Opens the text box on the selection's hover text and stores a non-empty result,
    /// with "&" typed for the code sign.
    void editSelection();

private:
    Editor &m_editor;
};
