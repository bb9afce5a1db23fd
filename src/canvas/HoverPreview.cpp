#include "HoverPreview.h"

#include "PreviewPlace.h"
#include "TooltipView.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr double previewOpacity = 225.0 / 255.0;
const QString viewName = QStringLiteral("超文本浏览框1");
const QPoint viewOffset(-2, -2);
} // namespace

HoverPreview::HoverPreview(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                         | Qt::WindowTransparentForInput),
      m_view(new TooltipView(this))
{
    setObjectName(QStringLiteral("悬浮文字预览"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowOpacity(previewOpacity);
    resize(363, 177);
    m_view->setObjectName(viewName);
    m_view->setGeometry(QRect(viewOffset, QSize(384, 248)));
}

void HoverPreview::present(const QString &hoverText, const PreviewSize &size, QPoint pointer)
{
    m_view->setHoverText(hoverText);
    m_view->setGeometry(QRect(viewOffset, size.box));
    resize(size.window);
    follow(pointer);
    show();
}

void HoverPreview::follow(QPoint pointer)
{
    move(previewPlace(pointer, size(), screenArea(pointer)));
}

QRect HoverPreview::screenArea(QPoint pointer) const
{
    // The pointer may lie between screens, or off them, for a moment.
    QScreen *screen = QGuiApplication::screenAt(pointer);
    return (screen ? screen : this->screen())->availableGeometry();
}

QString previewPageFile(const QString &runFolder, const QString &key)
{
    return runFolder + QDir::separator() + key + QStringLiteral(".htm");
}

QString previewKey(ElementRef element)
{
    return (element.kind == ElementRef::Kind::Text ? QStringLiteral("2") : QStringLiteral("1"))
           + QString::number(element.index);
}

void writePreviewPage(const QString &runFolder, const QString &key, const QString &hoverText)
{
    // Nothing reads the page back during the run, so it is written in place and never
    // synced: a sync at every showing would hold the preview up whenever the disk is busy.
    QFile file(previewPageFile(runFolder, key));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(previewPageBytes(hoverText));
}
