#pragma once

#include "document/RunServices.h"
#include "io/ConfigText.h"
#include "io/EventPause.h"
#include "io/ExportEncoding.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Document;
class Prompts;
class QPushButton;
class QWidget;
class Random;
class SavingWindow;

/// What the save flow takes from the run's settings.
struct SaveFlowSettings
{
    /// Where the save-folder chooser opens.
    QString programFolder;
    /// The writer's pause before each component and the GUI file.
    int pauseMilliseconds = 50;
};

/// Saving a composition: asks for the folder, the encoding and the GUI name, shows the
/// SavingWindow with the SaveLog, runs the configuration writer, then offers to go on
/// editing or to start a new GUI in a new instance of the editor.
class SaveFlow : public QObject
{
    Q_OBJECT

public:
    /// What "新建GUI" does to processes; tests replace it so that nothing is spawned.
    struct InstanceControl
    {
        /// Starts the editor anew with these command-line arguments.
        std::function<void(const QStringList &arguments)> startNew;
        std::function<void()> endThis;
    };

    /// `window` owns the SavingWindow; `saveButton` (保存) starts a save.
    SaveFlow(Document &document, Prompts &prompts, QWidget &window, QPushButton *saveButton, Random &random,
             const RunPlaces &places, LogFunction log, SaveFlowSettings settings, QObject *parent = nullptr);

    /// Creates the SavingWindow, hidden and owned by the main window; part of start-up.
    void createSavingWindow();
    SavingWindow *savingWindow() const { return m_savingWindow; }

    /// The whole save, from the check for a background to the SavingWindow's done state.
    /// Does nothing while a save runs.
    void saveComposition();

    ExportEncoding exportEncoding() const { return m_encoding; }
    bool remembersEncoding() const { return m_rememberEncoding; }

    void setInstanceControl(InstanceControl control) { m_instances = std::move(control); }
    /// Replaces the wait between files; tests see each pause's length without waiting.
    void setPauseFunction(PauseFunction pause) { m_pause = std::move(pause); }

    /// The GUI settings as the document holds them now, which a save writes.
    GuiSettingsTexts guiSettingsTexts() const;

signals:
    /// A save is about to write, its folder and name chosen.
    void saveStarted();
    /// A save wrote (some or all of) the set of `guiFile` below `quillonFolder`.
    void wroteSet(const QString &guiFile, const QString &quillonFolder);

private:
    void askEncoding();
    /// The GUI name, asked until one is accepted; nothing when cancelled.
    std::optional<QString> askGuiName(const QString &saveFolder);
    void write(const QString &saveFolder, const QString &guiName);
    void startNewGui();

    Document &m_document;
    Prompts &m_prompts;
    QWidget &m_window;
    Random &m_random;
    const RunPlaces &m_places;
    LogFunction m_log;
    SaveFlowSettings m_settings;
    SavingWindow *m_savingWindow = nullptr;
    ExportEncoding m_encoding = ExportEncoding::NotChosen;
    bool m_rememberEncoding = false;
    bool m_saving = false;
    InstanceControl m_instances;
    PauseFunction m_pause;
};
