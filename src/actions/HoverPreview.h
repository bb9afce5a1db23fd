#pragma once

#include "PageView.h"
#include "PreviewPage.h"

#include <QWidget>

/// The caption-less, slightly transparent window that shows a hover text's page beside
/// the pointer. It exists from start-up; its web view only from the first preview on.
class HoverPreview : public QWidget
{
    Q_OBJECT

public:
    HoverPreview(QWidget *owner, PageViewFactory makeView);

    /// Loads the page file and shows it with its top-left corner at `topLeft` (screen).
    void present(const QString &pageFile, const PreviewSize &size, QPoint topLeft);

    /// The view, once a preview has been shown.
    PageView *view() const { return m_view.get(); }
    QString pageFile() const { return m_pageFile; }

private:
    PageViewFactory m_makeView;
    std::unique_ptr<PageView> m_view;
    QString m_pageFile;
};

/// Where the page of a hover text lives: the run's folder, the key, ".htm". Keys are "1"
/// + componentIndex for components and "2" + textId for texts.
QString previewPageFile(const QString &runFolder, const QString &key);

/// Writes the page of a hover text to its file in the run's folder, made at start-up.
/// A failure only means the preview shows what the file held before.
void writePreviewPage(const QString &runFolder, const QString &key, const QString &hoverText);
