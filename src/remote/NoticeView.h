#pragma once

#include "NavigationRule.h"

#include <QTextBrowser>

/// A notice, shown as rich text: HTML text, tables, colours, links and pictures written
/// into the page as `data:` addresses. No script runs and nothing is read from a file or
/// the network; the view never leaves its page, and a link the user clicks goes to
/// `openLink` when the navigation rule lets it out.
class NoticeView : public QTextBrowser
{
    Q_OBJECT

public:
    NoticeView(QWidget *parent, LinkOpener openLink);

    /// Shows a decoded notice page (its bytes as the service sent them).
    void showPage(const QByteArray &page);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    LinkOpener m_openLink;
};
