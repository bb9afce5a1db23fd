#pragma once

#include "document/Document.h"
#include "document/Random.h"
#include "document/RunServices.h"
#include "io/Prompts.h"
#include "canvas/CanvasDrag.h"
#include "canvas/CanvasLayout.h"
#include "remote/HttpClient.h"
#include "remote/NavigationRule.h"
#include "remote/RemoteSettings.h"

#include <QObject>
#include <memory>
#include <optional>

class Alignment;
struct RecoverySnapshot;
class GroupSelection;
class MemberOutlines;
class ClickActionEditor;
class ElementCommands;
class ElementClipboard;
class CanvasInteraction;
class CanvasZoom;
class KeyboardShortcuts;
class KindConversion;
class HoverPreview;
class HoverTextEditor;
class ResizeHandles;
class Snapping;
class CanvasView;
class CrashRecovery;
struct DocumentState;
class DropImport;
class OpenFlow;
class PlayWindow;
class LayersPanel;
class MainWindow;
class NoticePanels;
class PropertyPanel;
class SaveFlow;
class UnsavedWorkGuard;


/// What a run of the editor starts from.
struct EditorOptions
{
    /// Where the settings file lives; the executable's folder in a real run.
    QString programFolder;
    /// A textures folder given on the command line: used for this run, never stored.
    QString texturesRoot;
    /// The system's temporary folder, below which the run keeps its preview pages.
    QString systemTempFolder;
    quint32 randomSeed = Random::freshSeed();
    /// The save's pause before each component, which lets the SaveLog show its progress.
    /// When unset, as in a real run, the user's settings file may set it; else 50 ms.
    std::optional<int> savePauseMilliseconds{};
    /// How long the notice requests and usage pings may wait for their servers.
    HttpBounds remoteBounds{};
    /// Where links clicked in a notice go; the default browser when empty.
    LinkOpener openLink{};
    /// Where the textures folder is remembered when the program's folder cannot be
    /// written; the user's configuration folder for the program in a real run.
    QString userSettingsFolder{};
    /// A GUI file to open once the editor has started.
    QString openFile{};
    /// Where the run keeps its recovery snapshot and finds those of killed runs; a folder
    /// in the user's data folder in a real run.
    QString recoveryFolder{};
    /// The least time between two recovery snapshots.
    int recoveryIntervalMilliseconds = 1000;
};

/// One run of the editor: owns the main window, the document and the run-time state, gives
/// each part what it uses, runs the start-up sequence and cleans up after the run.
class Editor : public QObject
{
    Q_OBJECT

public:
    /// Without `prompts` the editor asks its questions with real dialogs.
    explicit Editor(EditorOptions options, std::unique_ptr<Prompts> prompts = {});
    ~Editor() override;

    /// Runs the start-up sequence; false when the user chose to end the program.
    bool start();

    MainWindow &window() { return *m_window; }
    Document &document() { return m_document; }
    Composition &composition() { return m_document.composition(); }
    const Selection &selection() const { return m_document.selection(); }
    /// The selection the views follow; every change of the selection goes through it.
    SelectionModel &selectionModel() { return m_document.selectionModel(); }
    CanvasDrag &drag() { return m_drag; }
    HoverState &hover() { return m_hover; }
    Prompts &prompts() { return *m_prompts; }

    CanvasView &canvasView() { return *m_canvasView; }
    LayersPanel &layers() { return *m_layers; }
    PropertyPanel &propertyPanel() { return *m_propertyPanel; }
    DropImport &dropImport() { return *m_dropImport; }
    CanvasInteraction &canvasInteraction() { return *m_canvasInteraction; }
    ResizeHandles &handles() { return *m_handles; }
    Snapping &snapping() { return *m_snapping; }
    GroupSelection &groupSelection() { return *m_groupSelection; }
    CanvasZoom &zoom() { return *m_zoom; }
    HoverPreview &hoverPreview() { return *m_hoverPreview; }
    HoverTextEditor &hoverTextEditor() { return *m_hoverTextEditor; }
    SaveFlow &saveFlow() { return *m_saveFlow; }
    ElementCommands &elementCommands() { return *m_elementCommands; }
    ElementClipboard &clipboard() { return *m_clipboard; }
    NoticePanels &noticePanels() { return *m_noticePanels; }
    UnsavedWorkGuard &unsavedWorkGuard() { return *m_unsavedWorkGuard; }
    EditHistory &history() { return m_document.history(); }
    OpenFlow &openFlow() { return *m_openFlow; }

    /// An empty document, as at start: no background, no component, no text, no history.
    void resetDocument();
    /// The run is being ended by a signal: work no save has written is kept as a killed
    /// run's would be, and offered at the next start.
    void endedBySignal();
    CrashRecovery &recovery() { return *m_recovery; }

    void logActivity(const QString &message);

    /// Sizes the Canvas for the window, the background and the view's scale, centres the
    /// background and, with `replaceElements`, puts every element where its bag places it.
    void layoutCanvas(bool replaceElements);

    /// Native path ending in a separator; every texture reference is relative to it.
    const QString &texturesRoot() const { return m_places.texturesRoot; }
    const QString &tempFolder() const { return m_tempFolder; }
    int runNumber() const { return m_runNumber; }
    /// This run's own folder below tempFolder(); empty before start-up drew the run number.
    const QString &runFolder() const { return m_places.runFolder; }
    /// The name of an element's hover text page: "1" + componentIndex or "2" + textId.
    QString previewKey(ElementRef element) const;

private:
    void onWindowResized();
    /// The pause each save of this run makes before each component; read once.
    int savePauseMilliseconds();
    /// Shows the tab of a text that an undo or redo brought back into the selection.
    void presentSelection();
    void wireEditMenu();
    void emptyDocument();
    /// Brings the empty document to the state a killed run left, as if it had been built,
    /// with what it knew of the set it would save over.
    void restoreLeftWork(const RecoverySnapshot &snapshot);
    /// Shows the play window, built at its first use.
    void play();

    EditorOptions m_options;
    Random m_random;
    Document m_document;
    CanvasDrag m_drag;
    HoverState m_hover;
    /// What the elements' bags place, kept between layouts; a bag is read again once changed.
    BagPlaces m_bagPlaces;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Prompts> m_prompts;
    // Subsystems; children of the editor.
    CanvasView *m_canvasView = nullptr;
    LayersPanel *m_layers = nullptr;
    PropertyPanel *m_propertyPanel = nullptr;
    DropImport *m_dropImport = nullptr;
    CanvasInteraction *m_canvasInteraction = nullptr;
    ResizeHandles *m_handles = nullptr;
    Snapping *m_snapping = nullptr;
    GroupSelection *m_groupSelection = nullptr;
    MemberOutlines *m_memberOutlines = nullptr;
    CanvasZoom *m_zoom = nullptr;
    HoverPreview *m_hoverPreview = nullptr;
    HoverTextEditor *m_hoverTextEditor = nullptr;
    SaveFlow *m_saveFlow = nullptr;
    KindConversion *m_kindConversion = nullptr;
    Alignment *m_alignment = nullptr;
    ClickActionEditor *m_clickActionEditor = nullptr;
    ElementCommands *m_elementCommands = nullptr;
    ElementClipboard *m_clipboard = nullptr;
    KeyboardShortcuts *m_keyboardShortcuts = nullptr;
    NoticePanels *m_noticePanels = nullptr;
    UnsavedWorkGuard *m_unsavedWorkGuard = nullptr;
    OpenFlow *m_openFlow = nullptr;
    PlayWindow *m_playWindow = nullptr;
    GuiValues m_startGuiValues;
    CrashRecovery *m_recovery = nullptr;
    RemoteSettings m_remote;
    RunPlaces m_places;
    QString m_tempFolder;
    int m_runNumber = 0;
    /// Whether this run made its folder, and so may remove it.
    bool m_ownsRunFolder = false;
};
