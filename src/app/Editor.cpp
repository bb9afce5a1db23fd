/*
 * Builds one editor run and ties its parts together. The constructor fills empty options with
 * platform defaults, then creates the canvas helpers and panels, handing them the shared document,
 * window widgets, drag and hover state, run places and a log function, and connects menu actions
 * and signals between them. start() must follow construction: it resolves the textures folder,
 * readies the window, reads the remote settings, creates the run's temporary folder, marks the
 * document saved and offers a left recovery snapshot before opening any file given. layoutCanvas
 * is the one route by which window size, background size and scale become Canvas geometry and
 * element places; emptyDocument and the destructor undo what a run set up.
 */
#include "Editor.h"

#include "ArrangeCommands.h"
#include "DropImport.h"
#include "ElementClipboard.h"
#include "KeyboardShortcuts.h"
#include "LayerCommands.h"
#include "MainWindow.h"
#include "OpenFlow.h"
#include "PictureExport.h"
#include "PlayWindow.h"
#include "QtPrompts.h"
#include "SaveFlow.h"
#include "UnsavedWorkGuard.h"
#include "ViewMenu.h"
#include "ZoomMenu.h"
#include "document/EditHistory.h"
#include "document/SelectionEdits.h"
#include "io/CrashRecovery.h"
#include "io/IniFile.h"
#include "io/RunFolder.h"
#include "io/SavePauseSetting.h"
#include "io/SavedContent.h"
#include "io/TexturesRootFinder.h"
#include "canvas/CanvasInteraction.h"
#include "canvas/CanvasLayout.h"
#include "canvas/CanvasView.h"
#include "canvas/CanvasWheel.h"
#include "canvas/CanvasZoom.h"
#include "canvas/FocusHolder.h"
#include "canvas/GroupSelection.h"
#include "canvas/HoverExit.h"
#include "canvas/HoverPreview.h"
#include "canvas/MemberOutlines.h"
#include "canvas/MenuPicture.h"
#include "canvas/PictureBox.h"
#include "canvas/ResizeHandles.h"
#include "canvas/SelectionBand.h"
#include "panels/Alignment.h"
#include "panels/ClickActionEditor.h"
#include "panels/ComponentLifecycle.h"
#include "panels/ElementCommands.h"
#include "panels/GuiBoxes.h"
#include "panels/HoverTextEditor.h"
#include "panels/KindConversion.h"
#include "panels/LayersPanel.h"
#include "panels/PropertyPanel.h"
#include "panels/SavingWindow.h"
#include "remote/NoticePanels.h"
#include "remote/UsagePing.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QStandardPaths>
#include <cstdio>

namespace {
const QString loadedMessage = QStringLiteral("载入完成...");
const QString texturesFolderItem = QStringLiteral("贴图目录：%1");
const QString tempFolderName = QStringLiteral("tarnel_temp");
const QString runFolderPrefix = QStringLiteral("tatemp_");
const QString recoveryFolderName = QStringLiteral("recovery");
// Kinds of usage ping: the first is sent once start() succeeds, the second each time a save
// starts.
constexpr int startedPing = 1;
constexpr int savePing = 2;
// Bounds of the run number that names the run folder, given both to createRunFolder and to the
// fallback draw in start().
constexpr int lowestRunNumber = 999;
constexpr int highestRunNumber = 99999;

/// Surfaces outside every element beside the Canvas: the pointer moving over them ends
/// the hover effects.
QList<QWidget *> hoverEndSurfaces(const MainWindowWidgets &w)
{
    QList<QWidget *> surfaces{w.leftColumn, w.activityLog->viewport(), w.gui.path->parentWidget(),
                              w.component.path->parentWidget()};
    // Each layer list frame is also a surface, so moving from the Canvas onto any of them ends the
    // hover.
    for (QFrame *list : w.layerLists)
        surfaces << list;
    return surfaces;
}
} // namespace

// The initializers rely on the member order in Editor.h: m_options comes before m_random, so the
// seed is read from the options already moved in, and m_window comes before m_prompts, so the
// default QtPrompts gets the window as its parent. The document is given the function that turns a
// composition into saved content and a callback that lays the Canvas out again.
Editor::Editor(EditorOptions options, std::unique_ptr<Prompts> prompts)
    : m_options(std::move(options)),
      m_random(m_options.randomSeed),
      m_document([](const Composition &composition) { return savedContent(composition, composition.guiValues()); },
                 [this] { layoutCanvas(true); }),
      m_window(std::make_unique<MainWindow>()),
      m_prompts(prompts ? std::move(prompts) : std::make_unique<QtPrompts>(m_window.get()))
{
    // Only empty options are filled, so a test can point every folder, and the link opener,
    // somewhere of its own.
    if (m_options.programFolder.isEmpty())
        m_options.programFolder = QCoreApplication::applicationDirPath();
    if (m_options.userSettingsFolder.isEmpty())
        m_options.userSettingsFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (m_options.recoveryFolder.isEmpty())
        m_options.recoveryFolder =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(recoveryFolderName);
    if (m_options.systemTempFolder.isEmpty())
        m_options.systemTempFolder = QDir::tempPath();
    if (!m_options.openLink)
        m_options.openLink = [](const QUrl &url) { QDesktopServices::openUrl(url); };

    Composition &composition = m_document.composition();
    SelectionModel &selection = m_document.selectionModel();
    EditHistory &history = m_document.history();
    const LogFunction log = [this](const QString &message) { logActivity(message); };
    // The CanvasView comes first: the handles, property panel, drop import, interaction and
    // clipboard below all take a reference to it.
    m_canvasView = new CanvasView(composition, selection, m_window->widgets(), this);
    new GuiBoxes(composition, m_window->widgets().gui, history, this);
    // The drop hint belongs to an empty Canvas: before the first drop, and after an undo
    // of it, a new document or a restore.
    connect(&composition, &Composition::backgroundChanged, this, [this] {
        const bool empty = !m_document.composition().background().set;
        m_window->widgets().dropHint->setVisible(empty);
        m_window->widgets().dropHintCaption->setVisible(empty);
    });
    // Taken before any edit, so that emptyDocument can put the GUI values back to what a new
    // document starts with.
    m_startGuiValues = composition.guiValues();
    const MainWindowWidgets &w = m_window->widgets();
    const LayoutFunction layout = [this](bool replaceElements) { layoutCanvas(replaceElements); };
    // Before the group selection, so that a removal reaches the rows before the members'
    // marks are drawn again; the group selection is asked about a press only when one comes.
    const FormSizeFunction formSize = [this] { return m_window->outerSize(); };
    m_layers = new LayersPanel(
        m_document, w, m_window->contextMenus(), formSize, m_drag,
        [this](ElementRef element, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            return m_groupSelection->gatherOnRowPress(element, button, modifiers);
        },
        this);
    // Owned by the main window, hidden until a hover text is shown.
    m_hoverPreview = new HoverPreview(m_window.get());
    // The resize handles and the interaction below take the snapping by reference, so it must
    // exist before them.
    m_snapping = createSnapping(*m_window, composition, *m_prompts, m_options.userSettingsFolder, this);
    m_handles = new ResizeHandles({m_document, w, *m_canvasView, m_drag, *m_snapping, layout}, this);
    m_propertyPanel = new PropertyPanel({m_document, w, *m_canvasView, *m_handles, m_places, log, layout}, this);
    m_dropImport = new DropImport(
        {m_document, *m_prompts, *m_window, *m_propertyPanel, *m_layers, *m_canvasView, m_places, log, layout}, this);
    m_groupSelection = new GroupSelection(m_document, w, this);
    // The hover end surfaces and the text tab callback are fixed here; the surfaces are listed
    // once, so widgets added later are not among them.
    m_canvasInteraction = new CanvasInteraction({m_document, w, m_window->contextMenus(), *m_canvasView, m_drag, m_hover,
                                                  *m_handles, *m_hoverPreview, *m_snapping, *m_groupSelection,
                                                  hoverEndSurfaces(w), [this] { m_layers->showTab(TextTab); },
                                                  m_places, log},
                                                 this);
    // While the pointer or the handles step a place or size, the property panel's fields follow
    // it.
    connect(m_canvasInteraction, &CanvasInteraction::placeStepped, m_propertyPanel, &PropertyPanel::showPlace);
    connect(m_handles, &ResizeHandles::sizeStepped, m_propertyPanel, &PropertyPanel::showSize);
    // When the pointer leaves the Canvas for the window, the hover is ended through the
    // interaction's leaveHover.
    new HoverExit(w.canvas, m_window.get(), m_hoverPreview, m_hover, [this] { m_canvasInteraction->leaveHover(); },
                  this);
    m_hoverTextEditor = new HoverTextEditor(m_document, *m_prompts, w.hoverText, m_places, log, this);
    const ContextMenus &contextMenus = m_window->contextMenus();
    m_kindConversion = new KindConversion(m_document, *m_layers, w, contextMenus, log, this);
    m_alignment = new Alignment(history, w, contextMenus, this);
    m_clickActionEditor = new ClickActionEditor(m_document, *m_prompts, m_window.get(), w.clickAction,
                                                w.component.name, *m_canvasView, log, this);
    m_elementCommands = new ElementCommands(
        {m_document, *m_prompts, w, *m_canvasView, *m_layers, *m_canvasInteraction, m_places, log},
        *m_groupSelection, contextMenus, this);
    // The save pause is read once here, from the options or the user's settings file, and kept for
    // every save of the run.
    m_saveFlow = new SaveFlow(m_document, *m_prompts, *m_window, w.save, m_random, m_places, log,
                              {m_options.programFolder, savePauseMilliseconds()}, this);
    m_keyboardShortcuts = new KeyboardShortcuts(
        {m_document, *m_window, *m_groupSelection, *m_elementCommands, *m_handles, *m_saveFlow}, this);
    connect(m_keyboardShortcuts, &KeyboardShortcuts::placeStepped, m_propertyPanel, &PropertyPanel::showPlace);
    // The textures root is read through a lambda because it is set only in start(), after
    // construction; removing goes through ElementCommands and selecting through the group
    // selection, so the marks and outlines follow a cut or paste.
    m_clipboard = new ElementClipboard(
        {composition, selection, history, *m_prompts, [this] { return m_places.texturesRoot; },
         [this] { return canvasLook(*m_window->widgets().canvas); },
         log, [this] { m_elementCommands->deleteSelected(); },
         [this](const std::vector<ElementRef> &elements, ElementRef primary) {
             m_groupSelection->apply(selectionOf(m_document.selection(), elements, primary));
         }},
        this);
    // Refreshed both on a group selection change and on a zoom change, since either moves the
    // outlines.
    m_memberOutlines = new MemberOutlines(composition, selection, m_canvasView->scale(), w.canvas);
    connect(m_groupSelection, &GroupSelection::changed, m_memberOutlines, &MemberOutlines::refresh);
    connect(m_groupSelection, &GroupSelection::changed, m_layers, &LayersPanel::refreshMarks);
    // After the Canvas's other mouse handling, so that the release ending a rectangle is its own.
    new SelectionBand(w.canvas, w.guiBackground, *m_groupSelection, m_canvasView->scale(), this);
    new ArrangeCommands(m_document, *m_groupSelection, m_window->mainMenus(), this);
    new CanvasWheel(w.canvas, w.canvasHorizontalBar, w.canvasVerticalBar, this);
    m_zoom = new CanvasZoom({composition, *m_canvasView, *m_snapping, *m_handles, m_drag, w, formSize, layout}, this);
    connect(m_zoom, &CanvasZoom::zoomChanged, m_memberOutlines, &MemberOutlines::refresh);
    // Every window resize lays the Canvas out again through onWindowResized.
    connect(m_window.get(), &MainWindow::windowResized, this, &Editor::onWindowResized);
    const MainMenus &menus = m_window->mainMenus();
    connect(menus.save, &QAction::triggered, m_saveFlow, &SaveFlow::saveComposition);
    connect(menus.quit, &QAction::triggered, m_window.get(), &QWidget::close);
    // The textures folder item is enabled and labelled only in start(), once the root is known.
    connect(menus.texturesFolder, &QAction::triggered, this,
            [this] { m_options.openLink(QUrl::fromLocalFile(m_places.texturesRoot)); });
    // Must follow the creation of the element commands, clipboard, group selection and canvas
    // interaction, whose slots and methods it connects.
    wireEditMenu();
    new LayerCommands(composition, selection.value(), history, menus, this);
    wireZoomMenu(menus, *m_zoom);
    m_unsavedWorkGuard = new UnsavedWorkGuard(m_window.get(), m_document, *m_saveFlow, *m_prompts, this);
    m_recovery = new CrashRecovery(composition, selection.value(), history.stack(),
                                   {m_options.recoveryFolder, m_options.recoveryIntervalMilliseconds}, log, this);
    // A new document from the open flow empties the current one through resetDocument.
    m_openFlow = new OpenFlow({m_document, *m_prompts, *m_window, *m_layers, *m_unsavedWorkGuard, *m_saveFlow, m_places,
                               log, layout, [this] { resetDocument(); }},
                              m_options.userSettingsFolder, menus.recent, this);
    connect(menus.newDocument, &QAction::triggered, m_openFlow, &OpenFlow::newDocument);
    connect(menus.open, &QAction::triggered, m_openFlow, &OpenFlow::chooseAndOpen);
    connect(m_dropImport, &DropImport::guiFileDropped, m_openFlow, &OpenFlow::open);
    auto *pictureExport = new PictureExport(composition, *m_prompts, *w.canvas, log, this);
    connect(menus.exportPicture, &QAction::triggered, pictureExport, &PictureExport::exportPicture);
    connect(menus.play, &QAction::triggered, this, &Editor::play);
    // Each save start sends a usage ping of the save kind, bounded by the same remote bounds as
    // the notices.
    connect(m_saveFlow, &SaveFlow::saveStarted, this,
            [this] { startUsagePing(m_remote, savePing, m_options.remoteBounds); });
}

Editor::~Editor()
{
    // A normal end, saved or not: only a killed run leaves its snapshot.
    m_recovery->endRun();
    // Only a folder this run created is removed; the fallback name drawn in start() may be another
    // run's folder.
    if (m_ownsRunFolder)
        removeRunFolder(m_places.runFolder);
}

bool Editor::start()
{
    const LogFunction log = [this](const QString &message) { logActivity(message); };
    // The program folder's settings file feeds both the textures root search and the remote
    // settings.
    const IniFile settings = IniFile::read(settingsFilePath(m_options.programFolder));
    // A textures root from the command line wins and skips the search; it is only normalized to a
    // folder path, never stored.
    if (!m_options.texturesRoot.isEmpty()) {
        m_places.texturesRoot = asFolderPath(m_options.texturesRoot);
    } else {
        const std::optional<QString> found =
            findTexturesRoot(m_options.programFolder, settings, m_options.userSettingsFolder, *m_prompts, log);
        // No textures root found means the user chose to end, and start() stops before the window
        // is readied.
        if (!found)
            return false;
        m_places.texturesRoot = *found;
    }

    QAction *texturesFolder = m_window->mainMenus().texturesFolder;
    texturesFolder->setText(texturesFolderItem.arg(QDir::toNativeSeparators(m_places.texturesRoot)));
    texturesFolder->setEnabled(true);
    m_window->setAcceptDrops(true);
    m_window->arrangeForEditing();
    m_saveFlow->createSavingWindow();
    // Problems in the remote settings go to standard error, not to the activity log.
    m_remote = readRemoteSettings(settings, [](const QString &why) {
        std::fputs(qPrintable(why + u'\n'), stderr);
    });
    // The panel is told whether the Canvas still has no background, which decides whether a notice
    // may show.
    m_noticePanels = new NoticePanels(m_window->widgets().noticeFrame, m_saveFlow->savingWindow()->noticeArea(),
                                      m_options.openLink, [this] { return !m_document.composition().background().set; },
                                      this);
    m_noticePanels->start(m_remote, m_options.remoteBounds, m_options.programFolder);
    m_tempFolder = QDir::toNativeSeparators(QDir(m_options.systemTempFolder).filePath(tempFolderName));
    QDir().mkpath(m_tempFolder);
    // On success the run owns its folder and the destructor removes it.
    if (const auto folder =
            createRunFolder(m_tempFolder, runFolderPrefix, m_random, lowestRunNumber, highestRunNumber)) {
        m_runNumber = folder->number;
        m_places.runFolder = folder->path;
        m_ownsRunFolder = true;
    } else {
        // Preview pages then cannot be written, and no folder of another is ever removed.
        m_runNumber = m_random.between(lowestRunNumber, highestRunNumber);
        m_places.runFolder = m_tempFolder + QDir::separator() + runFolderPrefix + QString::number(m_runNumber);
    }
    m_window->widgets().focusHolder->setFocus();
    // Marked saved so the start-up steps above count as no unsaved change.
    m_document.markSaved();
    logActivity(loadedMessage);
    // After markSaved: restored work is work that no save has written.
    m_recovery->setTexturesRoot(m_places.texturesRoot);
    m_recovery->offerLeftSnapshot(*m_prompts,
                                  [this](const RecoverySnapshot &snapshot) { restoreLeftWork(snapshot); });
    // A file given on the command line opens only after any left work was offered, so the open
    // flow's guard sees the restored work.
    if (!m_options.openFile.isEmpty())
        m_openFlow->open(m_options.openFile);

    startUsagePing(m_remote, startedPing, m_options.remoteBounds);
    return true;
}

// A set option returns at once; otherwise the user's settings file is read, or an empty IniFile
// when no user folder is known, and savePauseFromSettings falls back to the SaveFlowSettings
// default, logging its message through the activity log.
int Editor::savePauseMilliseconds()
{
    // A value the run was given (a test, a benchmark) is meant, whatever the user's file says.
    if (m_options.savePauseMilliseconds)
        return *m_options.savePauseMilliseconds;
    const IniFile userSettings = m_options.userSettingsFolder.isEmpty()
                                     ? IniFile()
                                     : IniFile::read(settingsFilePath(m_options.userSettingsFolder));
    return savePauseFromSettings(userSettings, SaveFlowSettings().pauseMilliseconds,
                                 [this](const QString &message) { logActivity(message); });
}

void Editor::play()
{
    // Built when first asked for: most runs never play, and its tool bar's icon alone
    // costs the start a search through the icon themes.
    if (!m_playWindow) {
        // The textures root and GUI file are read through lambdas, so the play window sees the
        // values of each time it plays.
        m_playWindow = new PlayWindow(
            m_document.composition(), [this] { return m_places.texturesRoot; },
            [this] { return m_document.fileIdentity().guiFile; }, canvasLook(*m_window->widgets().canvas),
            [this](const QString &message) { logActivity(message); }, m_window.get());
        // Its key also works in the play window, where it brings the document back after a jump.
        m_playWindow->addAction(m_window->mainMenus().play);
    }
    // Each call presents the one play window, built or not.
    m_playWindow->present();
}

void Editor::logActivity(const QString &message)
{
    m_window->logActivity(message);
}

void Editor::layoutCanvas(bool replaceElements)
{
    // The layout depends on three inputs: the window's outer size, the background rectangle's size
    // and the view's scale factor.
    const CanvasLayout layout =
        computeCanvasLayout(m_window->outerSize(), m_document.composition().backgroundRect().size(),
                            m_canvasView->scale().factor());
    m_window->applyCanvasLayout(layout);
    // Where the window puts the elements is a view matter, not an edit.
    m_document.history().changeUnrecorded(
        [&] { applyLayoutToComposition(m_document.composition(), layout, replaceElements, m_bagPlaces); });
}

QString Editor::previewKey(ElementRef element) const
{
    // The global qualifier calls the free function; without it the call would name this member and
    // recurse.
    return ::previewKey(element);
}

void Editor::wireEditMenu()
{
    const MainMenus &menus = m_window->mainMenus();
    EditHistory &history = m_document.history();
    QUndoStack &stack = history.stack();
    // The undo and redo actions come from the QUndoStack, which keeps their text and state
    // following the stack.
    QAction *undo = stack.createUndoAction(menus.edit, QStringLiteral("撤销"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setToolTip(QStringLiteral("撤销上一步编辑"));
    QAction *redo = stack.createRedoAction(menus.edit, QStringLiteral("重做"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setToolTip(QStringLiteral("重做撤销的编辑"));
    // Undo, redo and a separator go before the menu's first item; on an empty menu value(0) is
    // null and insertAction then appends.
    QAction *firstItem = menus.edit->actions().value(0);
    menus.edit->insertAction(firstItem, undo);
    menus.edit->insertAction(firstItem, redo);
    menus.edit->insertSeparator(firstItem);
    // A drag or a dialog being recorded finishes before anything is taken back.
    connect(&history, &EditHistory::recordingChanged, this, [undo, redo, &stack](bool recording) {
        undo->setEnabled(!recording && stack.canUndo());
        redo->setEnabled(!recording && stack.canRedo());
    });
    connect(menus.duplicate, &QAction::triggered, m_elementCommands, &ElementCommands::copyComponent);
    connect(menus.copy, &QAction::triggered, m_clipboard, &ElementClipboard::copy);
    connect(menus.cut, &QAction::triggered, m_clipboard, &ElementClipboard::cut);
    connect(menus.paste, &QAction::triggered, m_clipboard, &ElementClipboard::paste);
    connect(menus.remove, &QAction::triggered, m_elementCommands, &ElementCommands::deleteSelected);
    connect(menus.selectAll, &QAction::triggered, m_groupSelection, &GroupSelection::selectAll);
    // The history is given two callbacks: one drops the canvas interaction's pointer state, the
    // other shows a restored text's tab.
    history.setPresenter([this] { m_canvasInteraction->forgetPointer(); }, [this] { presentSelection(); });
}

void Editor::resetDocument()
{
    // The emptying itself is not recorded; emptyDocument clears the undo stack anyway.
    m_document.history().changeUnrecorded([this] { emptyDocument(); });
}

void Editor::emptyDocument()
{
    Composition &composition = m_document.composition();
    m_canvasInteraction->forgetPointer();
    // Nothing selected first: a selection of thousands would follow every removal.
    m_document.selectionModel().set(Selection());
    // Counting down removes the last text, then the last component, each time, so the numbers
    // still to remove stay valid; with three texts, ids 3, 2 and 1 go in that order.
    for (int id = composition.textCount(); id >= 1; --id)
        composition.removeText(id);
    for (int index = composition.componentCount(); index >= 1; --index)
        composition.removeComponent(index);
    // Background picture, flag, rectangle and flags go back to a fresh BackgroundRecord's state,
    // with no unread references and no kept files.
    composition.setGuiValues(m_startGuiValues);
    composition.setBackgroundPicture(QImage());
    composition.markBackgroundSet(false);
    composition.setBackgroundRect(BackgroundRecord().rect);
    composition.setElementFlags(ElementRef::background(), {});
    composition.setUnreadReferences({});
    composition.setKeptFiles({});
    // The layout follows the background reset, so the Canvas takes the default rectangle's size.
    layoutCanvas(true);
    m_layers->showTab(ImageTab);
    // Cleared after the layout, so nothing done while emptying can be undone.
    m_document.history().stack().clear();
    m_document.forgetFile();
    m_document.markSaved();
}

void Editor::endedBySignal()
{
    // An unmodified document leaves no snapshot for the next start.
    if (m_document.isModified())
        m_recovery->keepForNextStart();
}

void Editor::restoreLeftWork(const RecoverySnapshot &snapshot)
{
    // As a restore, the drop hint follows the background. The notice panel needs nothing:
    // it is still on its way, and is not shown once a background is set.
    m_document.history().restore(wholeSide(snapshot.state));
    // The unread references and kept files are set after the restore, outside the undo history.
    m_document.composition().setUnreadReferences(snapshot.unread);
    m_document.composition().setKeptFiles(snapshot.kept);
}

void Editor::presentSelection()
{
    // The views follow the restored selection; a text also shows in its tab, as a press
    // on its row would find it.
    if (shownElement(selection(), m_document.composition()).kind == ElementRef::Kind::Text)
        m_layers->showTab(TextTab);
}

void Editor::onWindowResized()
{
    m_window->followWindowSize();
    layoutCanvas(true);
    // The handles are placed again only while the selected element still exists in the
    // composition.
    if (m_document.composition().hasElement(selection().element))
        m_handles->place();
    m_layers->refreshLayerPanel();
}
