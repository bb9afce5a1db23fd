#pragma once

#include <QObject>

class Editor;

/// "纵向居中" and "横向居中" of both context menus: the axis is stored as "-1", which
/// the plug-in reads as centred, and the element is shown at the Canvas's centre.
class Alignment : public QObject
{
    Q_OBJECT

public:
    explicit Alignment(Editor &editor);

    /// Centres the selected component (or, from the text menu, the selected text) by
    /// committing "-1" through its position box, exactly as typing it would.
    void centre(Qt::Orientation orientation, bool fromTextMenu);

private:
    Editor &m_editor;
};
