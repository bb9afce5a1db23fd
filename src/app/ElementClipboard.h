#pragma once

#include "io/CopiedElements.h"
#include "edits/PictureCopy.h"
#include "canvas/MenuPicture.h"

#include <QObject>
#include <functional>
#include <vector>

class EditHistory;
class Prompts;
class SelectionModel;

/// Copy, cut and paste of the selected elements through the system clipboard, in this
/// window or between editor windows: our own format for editors, a PNG for the rest.
class ElementClipboard : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        Composition &composition;
        SelectionModel &selection;
        EditHistory &history;
        Prompts &prompts;
        /// Known only once start-up found it.
        std::function<QString()> texturesRoot;
        /// The Canvas's faces and colours, for the PNG.
        std::function<MenuLook()> look;
        std::function<void(const QString &line)> log;
        /// Deletes the selection as the delete command does, inside the cut's edit.
        std::function<void()> removeSelected;
        /// Makes the pasted elements the selection, `primary` the last of them.
        std::function<void(const std::vector<ElementRef> &elements, ElementRef primary)> select;
    };

    explicit ElementClipboard(Parts parts, QObject *parent = nullptr);

    void copy();
    void cut();
    void paste();

private:
    /// The selected elements on the system clipboard; how many there were.
    int putSelectionOnClipboard();
    /// The copied elements with their textures' references rewritten for this window's
    /// textures folder; a component whose texture the user would not copy in stays out.
    CopiedElements withOwnTextures(CopiedElements elements);

    Parts m_parts;
    PictureCopy m_pictureCopy;
};
