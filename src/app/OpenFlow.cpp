#include "OpenFlow.h"

#include "model/EditHistory.h"
#include "Editor.h"
#include "MainWindow.h"
#include "UnsavedWorkGuard.h"
#include "export/SaveFlow.h"
#include "export/SavedSetReader.h"
#include "import/PlaceholderPicture.h"
#include "import/TextureFile.h"
#include "import/TextureReference.h"
#include "layers/LayersPanel.h"
#include "model/Numbers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>

namespace {

const QString openTitle = QStringLiteral("打开GUI配置");
const QString notAGuiFileMessage = QStringLiteral("打开失败:%1 不在Quillon目录的gui文件夹中");
const QString openedMessage = QStringLiteral("已打开 %1");
const QString openFailedMessage = QStringLiteral("打开失败:%1");
const QString missingTextureMessage = QStringLiteral("贴图缺失,以占位图显示:%1");
const QString problemsTitle = QStringLiteral("打开时跳过的内容");
const QString problemsText = QStringLiteral("%1 已打开，但以下内容没有读入：\n\n%2");
const QString guiFolderName = QStringLiteral("gui");
constexpr int problemsShown = 20;

/// The Quillon folder above a GUI file: the parent of the nearest "gui" folder it lies in.
QString quillonFolderOf(const QString &guiFile)
{
    QDir folder = QFileInfo(guiFile).absoluteDir();
    while (folder.dirName() != guiFolderName) {
        if (!folder.cdUp())
            return {};
    }
    folder.cdUp();
    return folder.absolutePath() + u'/';
}

} // namespace

OpenFlow::OpenFlow(Editor &editor, QString userSettingsFolder, QMenu *recentMenu)
    : QObject(&editor), m_editor(editor), m_recent(std::move(userSettingsFolder)), m_recentMenu(recentMenu)
{
    connect(&editor.saveFlow(), &SaveFlow::wroteSet, this,
            [this](const QString &guiFile, const QString &quillonFolder) {
                remember(QDir::cleanPath(QDir::fromNativeSeparators(guiFile)), quillonFolder);
            });
    fillRecentMenu();
}

void OpenFlow::remember(const QString &guiFile, const QString &quillonFolder)
{
    m_recent.remember(guiFile, quillonFolder);
    fillRecentMenu();
}

void OpenFlow::newDocument()
{
    m_editor.unsavedWorkGuard().proceedUnlessCancelled([this] { m_editor.resetDocument(); });
}

void OpenFlow::chooseAndOpen()
{
    m_editor.unsavedWorkGuard().proceedUnlessCancelled([this] {
        const QString start = m_recent.lastFolder().isEmpty() ? QDir::homePath()
                                                              : m_recent.lastFolder() + guiFolderName;
        const QString chosen = m_editor.prompts().chooseOpenFile(openTitle, start);
        if (!chosen.isEmpty())
            load(chosen);
    });
}

void OpenFlow::open(const QString &guiFile)
{
    m_editor.unsavedWorkGuard().proceedUnlessCancelled([this, guiFile] { load(guiFile); });
}

bool OpenFlow::load(const QString &guiFile)
{
    const QString path = QDir::cleanPath(QFileInfo(guiFile).absoluteFilePath());
    const QString quillon = quillonFolderOf(path);
    if (quillon.isEmpty()) {
        m_editor.logActivity(notAGuiFileMessage.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    const SavedSet set = readSavedSet(quillon, path);
    const bool nothingRead = set.gui.path.isEmpty() && set.buttons.empty() && set.images.empty()
                             && set.texts.empty();
    if (nothingRead && !set.problems.isEmpty()) {
        m_editor.logActivity(openFailedMessage.arg(set.problems.first().message));
        reportProblems(path, set);
        if (!QFileInfo::exists(path)) {
            m_recent.forget(path);
            fillRecentMenu();
        }
        return false;
    }
    // What was read is where undo stops.
    m_editor.history().changeUnrecorded([&] {
        m_editor.resetDocument();
        loadSet(set);
    });
    m_editor.unsavedWorkGuard().markSaved();
    m_editor.saveFlow().setStartFolder(QDir::toNativeSeparators(quillon));
    remember(path, quillon);
    m_editor.logActivity(openedMessage.arg(QDir::toNativeSeparators(path)));
    reportProblems(path, set);
    return true;
}

QImage OpenFlow::pictureFor(const QString &reference, QSize size)
{
    // A set shows a few textures many times: each is read once, and its elements share it.
    auto known = m_textures.constFind(reference);
    if (known == m_textures.constEnd()) {
        const Texture texture = readTexture(textureFilePath(reference, m_editor.texturesRoot()));
        if (!isReadable(texture))
            m_editor.logActivity(missingTextureMessage.arg(reference));
        known = m_textures.insert(reference, isReadable(texture) ? texture.picture : QImage());
    }
    return known->isNull() ? placeholderPicture(size, textureFileName(reference)) : *known;
}

void OpenFlow::loadSet(const SavedSet &set)
{
    Composition &composition = m_editor.composition();
    const MainWindowWidgets &w = m_editor.window().widgets();

    // The GUI values as if typed into their boxes; the background takes their size.
    composition.setGuiValues(set.gui);
    const QSize backgroundSize(2 * readWholeNumber(set.gui.width), 2 * readWholeNumber(set.gui.height));
    composition.setBackgroundRect({composition.backgroundRect().topLeft(), backgroundSize});
    m_editor.layoutCanvas(false);
    composition.setBackgroundPicture(pictureFor(set.gui.path, backgroundSize));
    composition.markBackgroundSet();
    w.noticeFrame->hide();

    // Images first, then buttons: the files do not say how the two kinds interleave, and
    // buttons on top stay clickable.
    const QPoint origin = composition.backgroundRect().topLeft();
    for (const std::vector<ComponentRecord> *kind : {&set.images, &set.buttons}) {
        for (ComponentRecord record : *kind) {
            const QString url = bagGet(record.bag, u"url");
            record.picture = pictureFor(url, record.rect.size());
            record.rect.translate(origin);
            record.rowTitle = textureFileName(url);
            composition.addComponent(std::move(record));
        }
    }
    for (TextRecord record : set.texts) {
        record.rect.translate(origin);
        composition.addText(std::move(record));
    }
    // Places named "-1" are centred on the Canvas, which only the layout knows.
    m_editor.layoutCanvas(true);
    m_editor.layers().showTab(ImageTab);
    m_textures.clear(); // the records keep what they show
}

void OpenFlow::reportProblems(const QString &guiFile, const SavedSet &set)
{
    if (set.problems.isEmpty())
        return;
    QStringList lines;
    for (const ReadProblem &problem : set.problems) {
        m_editor.logActivity(problem.message);
        if (lines.size() < problemsShown)
            lines << problem.message;
    }
    if (set.problems.size() > problemsShown)
        lines << QStringLiteral("……（共%1项）").arg(set.problems.size());
    m_editor.prompts().showMessage(problemsTitle,
                                   problemsText.arg(QDir::toNativeSeparators(guiFile), lines.join(u'\n')),
                                   Prompts::Buttons::Ok);
}

void OpenFlow::fillRecentMenu()
{
    m_recentMenu->clear();
    for (const QString &file : m_recent.files()) {
        QAction *item = m_recentMenu->addAction(QDir::toNativeSeparators(file));
        connect(item, &QAction::triggered, this, [this, file] { open(file); });
    }
    m_recentMenu->setEnabled(!m_recent.files().isEmpty());
}
