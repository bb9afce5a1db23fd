#pragma once

#include "PreviewPage.h"
#include "document/Composition.h"

#include <QWidget>

class TooltipView;

/// The caption-less, slightly transparent window that shows a hover text beside the
/// pointer as the game's tooltip, kept on the screen under the pointer. It exists from
/// start-up, hidden, and never takes the pointer or the keyboard.
class HoverPreview : public QWidget
{
    Q_OBJECT

public:
    explicit HoverPreview(QWidget *owner);

    /// Shows the hover text (as stored) in a window of `size` beside the pointer at
    /// `pointer` (screen).
    void present(const QString &hoverText, const PreviewSize &size, QPoint pointer);
    /// Moves the shown window beside the pointer at `pointer`.
    void follow(QPoint pointer);

    TooltipView *view() const { return m_view; }

private:
    /// The usable part of the screen under the pointer.
    QRect screenArea(QPoint pointer) const;

    TooltipView *m_view;
};

/// Where the page of a hover text lives: the run's folder, the key, ".htm". Keys are "1"
/// + componentIndex for components and "2" + textId for texts.
QString previewPageFile(const QString &runFolder, const QString &key);

/// The key of an element's page: "1" + componentIndex or "2" + textId.
QString previewKey(ElementRef element);

/// Writes the page of a hover text to its file in the run's folder, made at start-up.
/// A failure is not reported: the preview is drawn from the text, not from the page.
void writePreviewPage(const QString &runFolder, const QString &key, const QString &hoverText);
