#pragma once

#include "ComponentLifecycle.h"

#include <QObject>

class GroupSelection;
struct ContextMenus;

/// The commands on the selected element that a menu item, a button and a key share:
/// copy and delete a component, add, edit and delete a text. Each one does nothing when
/// its element is not selected. With several elements selected, copy and delete act on
/// all of them as one edit (a text has no copy).
class ElementCommands : public QObject
{
    Q_OBJECT

public:
    /// Wires the items of `menus` and the 添加文本 button of `parts.widgets`.
    ElementCommands(ElementLifecycle parts, GroupSelection &group, const ContextMenus &menus,
                    QObject *parent = nullptr);

    void copyComponent();
    void deleteComponent();
    void addText();
    void editText();
    void deleteText();
    /// Deletes the text when a text was selected last, else the component.
    void deleteSelected();

private:
    /// The selected component's index, or 0 when the last selection was not a component.
    int selectedComponent() const;
    /// The selected text's id, or 0 when the last selection was not a text.
    int selectedText() const;
    /// Copies or deletes a multi-selection; false when one element or none is selected.
    bool copyGroup();
    bool deleteGroup();

    ElementLifecycle m_parts;
    Document &m_document;
    GroupSelection &m_group;
};
