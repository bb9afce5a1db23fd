#include "NoticeView.h"

#include "DataUrlImage.h"
#include "NoticeText.h"

NoticeView::NoticeView(QWidget *parent, LinkOpener openLink) : QTextBrowser(parent), m_openLink(std::move(openLink))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { followClickedLink(url, m_openLink); });
}

void NoticeView::showPage(const QByteArray &page)
{
    setHtml(noticeHtml(page));
}

QVariant NoticeView::loadResource(int type, const QUrl &name)
{
    // Every answer must be a value: given none, the document and its picture handler go
    // looking for the address as a file themselves.
    if (type != QTextDocument::ImageResource)
        return QByteArray();
    const QImage image = imageFromDataUrl(name);
    if (!image.isNull())
        return image;
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    return nothing;
}
