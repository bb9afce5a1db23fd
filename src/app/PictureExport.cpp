/*
 * Exports the menu as a picture. exportPicture first checks that a background is set, then asks
 * Prompts for a path and scale. It renders the composition's menu scene with the canvas widget's
 * look, writes the result and logs what happened. m_lastPath carries the last written path from
 * one call to the next, so the next dialog starts from it.
 */
#include "PictureExport.h"

#include "SetPicture.h"
#include "document/Composition.h"
#include "io/Prompts.h"
#include "canvas/MenuPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {
const QString noBackgroundMessage = QStringLiteral("还未设置GUI，没有可导出的图片");
const QString exportedMessage = QStringLiteral("已导出图片：%1（%2×%3像素）");
const QString notWrittenMessage = QStringLiteral("图片无法写出：%1");
const QString defaultName = QStringLiteral("menu.png");
} // namespace

PictureExport::PictureExport(const Composition &composition, Prompts &prompts, const QWidget &canvas, Log log,
                             QObject *parent)
    : QObject(parent), m_composition(composition), m_prompts(prompts), m_canvas(canvas), m_log(std::move(log))
{
}

void PictureExport::exportPicture()
{
    // Without a background the export stops before any dialog, leaving only a log line.
    if (!m_composition.background().set) {
        m_log(noBackgroundMessage);
        return;
    }
    // The first export suggests menu.png in the home folder; later ones offer the path last
    // written.
    const QString suggested = m_lastPath.isEmpty() ? QDir::home().filePath(defaultName) : m_lastPath;
    const std::optional<PictureExportChoice> choice = m_prompts.choosePictureExport(suggested);
    if (!choice)
        return;
    QString path = choice->path;
    // A name typed without an extension gets .png, so "menu" becomes "menu.png"; "menu.jpg" keeps
    // its own suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    const QImage picture = menuPicture(menuSceneOf(m_composition), choice->pixelsPerUnit, canvasLook(m_canvas));
    const QString shown = QDir::toNativeSeparators(path);
    if (!writePicture(picture, path)) {
        m_log(notWrittenMessage.arg(shown));
        return;
    }
    // Only a picture that was written becomes the next suggestion; a failed write keeps the old
    // one.
    m_lastPath = path;
    m_log(exportedMessage.arg(shown).arg(picture.width()).arg(picture.height()));
}
