#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Composition;
class Prompts;
class QWidget;

/// "导出图片…": asks where and how large, then writes a PNG of the menu as the Canvas
/// draws it, without handles, outlines or guides.
class PictureExport : public QObject
{
    Q_OBJECT

public:
    using Log = std::function<void(const QString &line)>;

    /// `canvas` lends its faces and colours, so the picture writes as the Canvas does.
    PictureExport(const Composition &composition, Prompts &prompts, const QWidget &canvas, Log log,
                  QObject *parent = nullptr);

    void exportPicture();

private:
    const Composition &m_composition;
    Prompts &m_prompts;
    const QWidget &m_canvas;
    Log m_log;
    /// Where the last picture went; the next one is offered beside it.
    QString m_lastPath;
};
