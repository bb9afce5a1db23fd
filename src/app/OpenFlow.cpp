/*
 * Opens a saved GUI set into the document in two stages. read gathers the set's files and textures
 * without touching the document, and apply then either reports a failure or a cancellation, or
 * replaces the document in one unrecorded history step and logs what it found. New, choose and
 * open first ask the unsaved-work guard, which can cancel them. The recent-files list is fed by
 * opens and by SaveFlow's wroteSet, and it is copied into the recent menu after each change.
 * Problem and finding lists are cut to listedProblemsLimit lines plus one line that counts the
 * rest.
 */
#include "OpenFlow.h"

#include "MainWindow.h"
#include "SaveFlow.h"
#include "UnsavedWorkGuard.h"
#include "document/Document.h"
#include "document/Numbers.h"
#include "io/OpenedSetFiles.h"
#include "io/Prompts.h"
#include "io/TextureReference.h"
#include "panels/LayersPanel.h"
#include "panels/OpenProgress.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>

namespace {

const QString openTitle = QStringLiteral("打开GUI配置");
const QString notAGuiFileMessage = QStringLiteral("%1 不在Quillon目录的gui文件夹中");
const QString openedMessage = QStringLiteral("已打开 %1");
const QString openFailedMessage = QStringLiteral("打开失败:%1");
const QString openCancelledMessage = QStringLiteral("已取消打开 %1，当前内容未改动");
const QString missingTextureMessage = QStringLiteral("贴图缺失,以占位图显示:%1");
const QString moreMessage = QStringLiteral("另有%1处");
const QString moreMissingTexturesMessage = QStringLiteral("另有%1处贴图缺失");
const QString moreFindingsMessage = QStringLiteral("另有%1处插件可能读错的内容");
const QString keptAsItIsNote = QStringLiteral("（保留原样）");
const QString problemsTitle = QStringLiteral("打开时跳过的内容");
const QString problemsText = QStringLiteral("%1 已打开，但以下内容没有读入：\n\n%2");
const QString findingsText = QStringLiteral("以下内容已读入，但插件可能读错：\n%1");
const QString failedTitle = QStringLiteral("打开失败");
const QString failedText = QStringLiteral("%1 打开失败，当前内容未改动：\n\n%2");
const QString guiFolderName = QStringLiteral("gui");
const QString encodingMessage = QStringLiteral("编码：%1");
const QString readOtherwiseMessage = QStringLiteral("%1 按%2读取");

/// `lines`, of which `listed` at most, and then how many more there were.
QStringList bounded(const QStringList &lines, int unlisted, int listed, const QString &more)
{
    QStringList shown = lines.mid(0, listed);
    // Lines cut off here are added to those the reader already left out. For example, 12 lines
    // with unlisted 3 and listed 10 give 10 lines and then the "more" line with 5.
    unlisted += int(lines.size() - shown.size());
    if (unlisted > 0)
        shown << more.arg(unlisted);
    return shown;
}

/// `opened`: the set was opened, so a save over it keeps what it could not read.
QStringList problemLines(const SavedSet &set, bool opened, const QStringList &more = {})
{
    QStringList messages;
    for (const ReadProblem &problem : set.problems)
        messages << (opened && problem.keptAsItIs ? problem.message + keptAsItIsNote : problem.message);
    // Extra lines, such as refused textures, come after the set's own problems and count against
    // the same limit.
    messages << more;
    return bounded(messages, set.unlistedProblems, listedProblemsLimit, moreMessage);
}

/// What was read as it stood but may trip the plug-in.
QStringList findingLines(const SavedSet &set)
{
    QStringList findings;
    for (const ReadProblem &finding : set.findings)
        findings << finding.message;
    return bounded(findings, set.unlistedFindings, listedProblemsLimit, moreFindingsMessage);
}

} // namespace

OpenFlow::OpenFlow(OpenFlowParts parts, QString userSettingsFolder, QMenu *recentMenu, QObject *parent)
    : QObject(parent), m_parts(std::move(parts)), m_document(m_parts.document),
      m_recent(std::move(userSettingsFolder)), m_recentMenu(recentMenu)
{
    // A saved path is cleaned and given forward slashes, like the path read() builds, so one file
    // maps to one recent entry whichever flow recorded it.
    connect(&m_parts.saveFlow, &SaveFlow::wroteSet, this,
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
    m_parts.guard.proceedUnlessCancelled(m_parts.resetDocument);
}

void OpenFlow::chooseAndOpen()
{
    m_parts.guard.proceedUnlessCancelled([this] {
        const QString start = m_recent.lastFolder().isEmpty() ? QDir::homePath()
                                                              : m_recent.lastFolder() + guiFolderName;
        const QString chosen = m_parts.prompts.chooseOpenFile(openTitle, start);
        // An empty choice opens nothing and leaves the document alone.
        if (!chosen.isEmpty())
            load(chosen);
    });
}

void OpenFlow::open(const QString &guiFile)
{
    m_parts.guard.proceedUnlessCancelled([this, guiFile] { load(guiFile); });
}

bool OpenFlow::load(const QString &guiFile)
{
    // The optional lets the progress box be destroyed in the middle of the function rather than at
    // its end. The callback returns the box's step result, so cancelling in the box stops the
    // reading.
    std::optional<OpenProgress> progress;
    progress.emplace(&m_parts.window, guiFile);
    const Reading reading = read(guiFile, [&progress](int done, int known) { return progress->step(done, known); });
    // Gone before any box is shown or the document is rebuilt.
    progress.reset();
    return apply(reading);
}

// Without a box: the caller's callback is passed on and may be empty, in which case reading is
// never stopped.
bool OpenFlow::load(const QString &guiFile, const ReadProgress &progress)
{
    return apply(read(guiFile, progress));
}

OpenFlow::Reading OpenFlow::read(const QString &guiFile, const ReadProgress &progress) const
{
    Reading reading;
    reading.path = QDir::cleanPath(QFileInfo(guiFile).absoluteFilePath());
    // An empty folder means the file does not lie in a Quillon directory's gui folder. The reading
    // is then returned with no set and no textures, and apply checks this first.
    reading.quillonFolder = quillonFolderOf(reading.path);
    if (reading.quillonFolder.isEmpty())
        return reading;
    // The textures' steps follow the files' on one bar.
    int fileSteps = 0;
    // The texture steps are offset by the file step count, so one bar covers both stages. For
    // example, with 4 file steps, texture step 2 of 5 is reported as 6 of 9.
    reading.set = readSavedSet(reading.quillonFolder, reading.path, [&](int done, int known) {
        fileSteps = known;
        return !progress || progress(done, known);
    });
    const SavedSet &set = reading.set;
    const bool nothingRead = set.gui.path.isEmpty() && set.buttons.empty() && set.images.empty()
                             && set.texts.empty();
    // A file that gave no content and only problems stops here without loading textures. An empty
    // file with no problems goes on and opens as an empty document.
    if (set.cancelled || (nothingRead && !set.problems.isEmpty()))
        return reading;
    reading.textures = readSetTextures(set, m_parts.places.texturesRoot, [&](int done, int known) {
        return !progress || progress(fileSteps + done, fileSteps + known);
    });
    // No textures means the texture reading was stopped, so it is treated as a cancellation.
    // Cancelled was false up to here, since the check above returned otherwise.
    reading.set.cancelled = !reading.textures;
    return reading;
}

bool OpenFlow::apply(const Reading &reading)
{
    const QString &path = reading.path;
    const QString shownPath = QDir::toNativeSeparators(path);
    if (reading.quillonFolder.isEmpty()) {
        reportFailure(path, {notAGuiFileMessage.arg(shownPath)});
        return false;
    }
    if (reading.set.cancelled) {
        m_parts.log(openCancelledMessage.arg(shownPath));
        return false;
    }
    // Reached only when read() stopped at its nothing-read check, which leaves cancelled false and
    // no textures. A file that no longer exists is also dropped from the recent list.
    if (!reading.textures) {
        reportFailure(path, problemLines(reading.set, false));
        if (!QFileInfo::exists(path)) {
            m_recent.forget(path);
            fillRecentMenu();
        }
        return false;
    }

    // Nothing is replaced before this point, so a failed or cancelled open leaves the
    // document, its history and its modified state alone. What was read is where undo stops.
    m_document.history().changeUnrecorded([&] {
        m_parts.resetDocument();
        loadSet(reading.set, *reading.textures);
        keepUnreadReferences(reading.path, reading.set);
        keepReadFiles(reading);
    });
    // The content just read counts as unmodified, so closing right after an open does not ask to
    // save.
    m_document.markSaved();
    m_document.setFileIdentity({path, QDir::toNativeSeparators(reading.quillonFolder),
                                reading.set.encoding == TextEncoding::Gbk ? FileIdentity::Encoding::Gbk
                                                                          : FileIdentity::Encoding::Utf8});
    remember(path, reading.quillonFolder);
    const TextEncoding encoding = reading.set.encoding;
    m_parts.log(encodingMessage.arg(encodingName(encoding)));
    // Files in readOtherwise were read in the other of the two encodings, and the log names that
    // one.
    const TextEncoding other = encoding == TextEncoding::Utf8 ? TextEncoding::Gbk : TextEncoding::Utf8;
    for (const QString &file : reading.set.readOtherwise)
        m_parts.log(readOtherwiseMessage.arg(file, encodingName(other)));
    // Read as they stand, so they are named in the log, where the box's list of what was
    // not read in does not take them.
    for (const QString &line : findingLines(reading.set))
        m_parts.log(line);
    QStringList missing;
    for (const QString &reference : reading.textures->missing)
        missing << missingTextureMessage.arg(reference);
    // Each missing texture is shown as a placeholder, and the log names at most
    // listedProblemsLimit of them.
    for (const QString &line : bounded(missing, 0, listedProblemsLimit, moreMissingTexturesMessage))
        m_parts.log(line);
    m_parts.log(openedMessage.arg(shownPath));
    // The refused textures join the set's problems in the report box.
    reportProblems(path, reading.set, reading.textures->refused);
    return true;
}

void OpenFlow::loadSet(const SavedSet &set, const Textures &textures)
{
    Composition &composition = m_document.composition();
    const MainWindowWidgets &w = m_parts.window.widgets();

    // The GUI values as if typed into their boxes; the background takes their size.
    composition.setGuiValues(set.gui);
    // The background is twice the GUI's typed width and height. For example, "120" and "80" give
    // 240 × 160. Its top-left corner stays where it was.
    const QSize backgroundSize(2 * readWholeNumber(set.gui.width), 2 * readWholeNumber(set.gui.height));
    composition.setBackgroundRect({composition.backgroundRect().topLeft(), backgroundSize});
    m_parts.layoutCanvas(false);
    composition.setBackgroundPicture(textures.pictureFor(set.gui.path, backgroundSize));
    composition.markBackgroundSet();
    w.noticeFrame->hide();

    // Images first, then buttons: the files do not say how the two kinds interleave, and
    // buttons on top stay clickable.
    const QPoint origin = composition.backgroundRect().topLeft();
    for (const std::vector<ComponentRecord> *kind : {&set.images, &set.buttons}) {
        for (ComponentRecord record : *kind) {
            // Each record is a copy. Its texture comes from its "url" entry, at the record's own
            // size, and its rect moves from background-relative to Canvas coordinates by the
            // background's top-left corner.
            const QString url = bagGet(record.bag, u"url");
            record.picture = textures.pictureFor(url, record.rect.size());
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
    m_parts.layoutCanvas(true);
    m_parts.layers.showTab(ImageTab);
}

void OpenFlow::keepUnreadReferences(const QString &guiFile, const SavedSet &set)
{
    // loadSet adds the images first, then the buttons, then the texts, each in its list's order.
    const Composition &composition = m_document.composition();
    const auto identity = [&](SetList which, int index) {
        // Composition indices start at 1: images fill 1 to images, buttons follow, and texts count
        // separately. For example, with 3 images, button index 0 is component 4.
        const int images = int(set.images.size());
        if (which == SetList::Texts)
            return composition.text(index + 1).identity;
        return composition.component(which == SetList::Images ? index + 1 : images + index + 1).identity;
    };
    UnreadReferences unread;
    unread.guiFile = guiFile;
    for (SetList which : {SetList::Buttons, SetList::Images, SetList::Texts}) {
        for (const SavedSet::ListedFile &file : set.listed.at(std::size_t(which)))
            unread.list(which).append({file.read < 0 ? 0 : identity(which, file.read), file.reference});
    }
    for (const SavedSet::UnreadHoverText &hover : set.unreadHoverTexts)
        unread.hoverFiles.insert(identity(hover.list, hover.index), {hover.holder, hover.reference});
    m_document.composition().setUnreadReferences(std::move(unread));
}

void OpenFlow::keepReadFiles(const Reading &reading)
{
    Composition &composition = m_document.composition();
    // loadSet adds the images first, then the buttons.
    const int images = int(reading.set.images.size());
    QHash<quint64, QString> buttonIds;
    // The button ids follow the image count, the same offset loadSet used when it added the
    // buttons.
    for (int i = 0; i < reading.set.buttonIds.size(); ++i)
        buttonIds.insert(composition.component(images + i + 1).identity, reading.set.buttonIds.at(i));
    // The GUI file's path relative to the Quillon folder, with backslashes.
    const QString guiRelative =
        QDir(reading.quillonFolder).relativeFilePath(reading.path).replace(u'/', u'\\');
    composition.setKeptFiles(
        keptFilesOf(composition, reading.quillonFolder, guiRelative, reading.set.files, buttonIds));
}

void OpenFlow::reportProblems(const QString &guiFile, const SavedSet &set, const QStringList &refusedTextures)
{
    // No box when nothing was skipped and no texture was refused; findings alone never show one.
    if (set.problems.isEmpty() && refusedTextures.isEmpty())
        return;
    // Passing true adds the kept-as-it-is note, since this set was opened.
    const QStringList lines = problemLines(set, true, refusedTextures);
    for (const QString &line : lines)
        m_parts.log(line);
    // Logged already; a box shown anyway names them in its details, while they alone
    // never stop an open.
    const QStringList findings = findingLines(set);
    m_parts.prompts.showReport(problemsTitle,
                               problemsText.arg(QDir::toNativeSeparators(guiFile), lines.join(u'\n')),
                               findings.isEmpty() ? QString() : findingsText.arg(findings.join(u'\n')));
}

void OpenFlow::reportFailure(const QString &guiFile, const QStringList &reasons)
{
    // The reasons are logged before the failure line, so the log reads the same way as the box.
    for (const QString &line : reasons)
        m_parts.log(line);
    const QString shownPath = QDir::toNativeSeparators(guiFile);
    m_parts.log(openFailedMessage.arg(shownPath));
    m_parts.prompts.showMessage(failedTitle, failedText.arg(shownPath, reasons.join(u'\n')),
                                Prompts::Buttons::Ok);
}

void OpenFlow::fillRecentMenu()
{
    // Rebuilt from scratch each time; each item captures its file by value and goes through
    // open(), so the unsaved-work guard runs first. The menu is disabled when the list is empty.
    m_recentMenu->clear();
    for (const QString &file : m_recent.files()) {
        QAction *item = m_recentMenu->addAction(QDir::toNativeSeparators(file));
        connect(item, &QAction::triggered, this, [this, file] { open(file); });
    }
    m_recentMenu->setEnabled(!m_recent.files().isEmpty());
}
