#pragma once

#include "edits/ArrangeMath.h"

#include <QObject>

class Document;
class GroupSelection;
class QAction;
struct MainMenus;

/// The aligning and distributing items of the 排列 menu, each one edit. Aligning goes to
/// the primary element, or to the background while "以GUI背景为基准" is checked (then a
/// single selected element can be aligned too).
class ArrangeCommands : public QObject
{
    Q_OBJECT

public:
    /// Wires the items of the 排列 menu in `menus`.
    ArrangeCommands(Document &document, GroupSelection &group, const MainMenus &menus, QObject *parent = nullptr);

    /// Places the selected elements; does nothing where the item would be disabled.
    void arrange(ArrangeKind kind, const QString &label);
    /// Enables the items the selection allows.
    void refreshEnabled();

private:
    bool applicable(ArrangeKind kind) const;
    bool toBackground() const;

    Document &m_document;
    GroupSelection &m_group;
    QAction *m_alignToBackground;
    std::vector<std::pair<QAction *, ArrangeKind>> m_items;
};
