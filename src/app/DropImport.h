#pragma once

#include "document/RunServices.h"
#include "edits/PictureCopy.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class CanvasView;
class Document;
class LayersPanel;
class MainWindow;
class Prompts;
class PropertyPanel;
class QLineEdit;
struct Texture;

/// What bringing textures in works with.
struct DropImportParts
{
    Document &document;
    Prompts &prompts;
    /// Delivers the drops; holds the path boxes, the notice and 文件 › 导入图片….
    MainWindow &window;
    /// Applies a path dropped on a component's path box.
    PropertyPanel &panel;
    LayersPanel &layers;
    /// New components are centred on its Canvas.
    const CanvasView &view;
    const RunPlaces &places;
    LogFunction log;
    LayoutFunction layoutCanvas;
};

/// Brings textures into the composition: files dropped anywhere on the main window and
/// the background path typed into the GUI settings. The first accepted texture becomes
/// the GUI background, every later one a new image component.
class DropImport : public QObject
{
    Q_OBJECT

public:
    explicit DropImport(DropImportParts parts, QObject *parent = nullptr);

    /// The text a drop delivers: one path as it is, several each followed by CR LF.
    static QString dropText(const QList<QUrl> &urls);

    /// Imports a texture by its full path (or a drop text); reports in the ActivityLog.
    /// `named` puts the file's name into the refusals, for drops of several files.
    void importImageFile(const QString &path, bool named = false);

    /// 文件 › 导入图片…: the chosen pictures, each added as a drop of its file adds it.
    void choosePictures();

signals:
    /// A single GUI file (.yml) was dropped: to be opened, not imported.
    void guiFileDropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void importDrop(const QList<QUrl> &urls, QWidget *target);
    /// What a drop of `paths` does: into `box` when given (one path), else imported. The
    /// pictures from outside the textures folder are first offered for copying into it.
    void importFiles(const QStringList &paths, QLineEdit *box);
    /// Of `paths`, the pictures outside the textures folder that could be copied into it.
    QStringList copyablePictures(const QStringList &paths) const;
    /// The path box a single file dropped on `target` sets, or null for an import.
    QLineEdit *pathBoxAt(QWidget *target) const;
    void setDroppedPath(QLineEdit *box, const QString &path);
    /// The type and the place below TexturesRoot a texture's file must have; logs why not.
    bool acceptableTextureFile(const QString &path, bool named);
    /// Makes an accepted, decoded texture the background or a new component.
    void importTexture(const QString &path, const Texture &texture);
    void importBackground(const Texture &texture, const QString &reference);
    void importComponent(const Texture &texture, const QString &reference);
    void applyTypedBackgroundPath();

    DropImportParts m_parts;
    Document &m_document;
    QString m_rememberedBackgroundPath;
    PictureCopy m_copy;
    /// Where the picture chooser opens: the folder of the last choice in this run.
    QString m_pictureFolder;
};
