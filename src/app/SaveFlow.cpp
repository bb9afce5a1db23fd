#include "SaveFlow.h"

#include "document/Document.h"
#include "io/ConfigurationWriter.h"
#include "io/GuiNameCheck.h"
#include "io/Prompts.h"
#include "io/SaveReferences.h"
#include "io/SavedContent.h"
#include "panels/SavingWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace {

const QString noBackgroundMessage = QStringLiteral("还未设置GUI及组件");
const QString chooseFolderMessage = QStringLiteral("选择保存目录");
const QString cancelledMessage = QStringLiteral("保存失败:已取消");
const QString noNameMessage = QStringLiteral("保存失败:未输入GUI名称");
const QString emptyNameMessage = QStringLiteral("GUI名称不能为空");
const QString unusableNameMessage = QStringLiteral("GUI名称不可用:%1");
const QString folderTitle = QStringLiteral("选择保存quillon配置的目录：");
const QString nameTitle = QStringLiteral("最后一步啦o(>ω<)o");
const QString namePrompt = QStringLiteral("请输入GUI名称，不需要输入后缀");
const QString existingNameTitle = QStringLiteral("重名了呢o(>ω<)o");
const QString existingNameText = QStringLiteral("已存在%1.yml文件，点击确定将覆盖配置 ，点击取消重新输入");
const QString startLine = QStringLiteral("开始保存...");
const QString newGuiTitle = QStringLiteral("请选择o(>ω<)o");
const QString newGuiText = QStringLiteral("是否销毁当前配置");
const QString quillonFolderName = QStringLiteral("Quillon");
const QString texturesOption = QStringLiteral("--textures");

// The plug-in's own folder is used as it is; any other gets one made inside it.
QString quillonFolder(const QString &chosen)
{
    QString folder = QDir::fromNativeSeparators(chosen);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    if (folder.section(u'/', -2, -2) == quillonFolderName)
        return folder;
    folder += quillonFolderName + u'/';
    QDir().mkpath(folder); // a failure shows as files that cannot be written
    return folder;
}

SaveFlow::InstanceControl processInstances()
{
    return {[](const QStringList &arguments) {
                QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments,
                                        QCoreApplication::applicationDirPath());
            },
            // exit(), not quit(): a quit first asks every window to close, which the SavingWindow refuses.
            [] { QCoreApplication::exit(0); }};
}

/// How a save of `encoding` writes the set's files.
FileIdentity::Encoding writtenEncoding(ExportEncoding encoding)
{
    return encoding == ExportEncoding::Utf8 ? FileIdentity::Encoding::Utf8 : FileIdentity::Encoding::Gbk;
}

} // namespace

SaveFlow::SaveFlow(Document &document, Prompts &prompts, QWidget &window, QPushButton *saveButton, Random &random,
                   const RunPlaces &places, LogFunction log, SaveFlowSettings settings, QObject *parent)
    : QObject(parent), m_document(document), m_prompts(prompts), m_window(window), m_random(random),
      m_places(places), m_log(std::move(log)), m_settings(std::move(settings)), m_instances(processInstances())
{
    connect(saveButton, &QPushButton::clicked, this, &SaveFlow::saveComposition);
}

void SaveFlow::createSavingWindow()
{
    m_savingWindow = new SavingWindow(&m_window);
    connect(m_savingWindow, &SavingWindow::newGuiRequested, this, &SaveFlow::startNewGui);
}

void SaveFlow::saveComposition()
{
    // The writer lets events run, so a second click could arrive in the middle of a save.
    if (m_saving)
        return;
    if (!m_document.composition().background().set) {
        m_log(noBackgroundMessage);
        return;
    }
    m_log(chooseFolderMessage);
    const QString lastFolder = m_document.fileIdentity().saveFolder;
    const QString startFolder = lastFolder.isEmpty() ? m_settings.programFolder : lastFolder;
    const QString chosen = m_prompts.chooseSaveFolder(folderTitle, startFolder);
    if (chosen.isEmpty()) {
        m_log(cancelledMessage);
        return;
    }
    askEncoding();
    const QString saveFolder = quillonFolder(chosen);
    const std::optional<QString> guiName = askGuiName(saveFolder);
    if (!guiName)
        return;
    // The next save of this run starts where this one went.
    m_document.setFileIdentity({QDir::cleanPath(QDir::fromNativeSeparators(
                                    configFilePath(saveFolder, guiFileRelative(*guiName)))),
                                chosen, writtenEncoding(m_encoding)});
    write(saveFolder, *guiName);
}

void SaveFlow::askEncoding()
{
    if (m_encoding != ExportEncoding::NotChosen)
        return;
    const EncodingChoice choice = m_prompts.chooseEncoding();
    m_encoding = choice.encoding;
    if (choice.remember)
        m_rememberEncoding = true;
}

std::optional<QString> SaveFlow::askGuiName(const QString &saveFolder)
{
    Prompts &prompts = m_prompts;
    for (;;) {
        const std::optional<QString> name = prompts.askText(nameTitle, namePrompt);
        if (!name) {
            m_log(noNameMessage);
            return std::nullopt;
        }
        if (name->isEmpty()) {
            m_log(emptyNameMessage);
            continue;
        }
        if (const std::optional<QString> problem = guiNameProblem(*name, saveFolder, m_encoding)) {
            m_log(unusableNameMessage.arg(*problem));
            continue;
        }
        if (!QFileInfo::exists(configFilePath(saveFolder, guiFileRelative(*name))))
            return name;
        if (prompts.showMessage(existingNameTitle, existingNameText.arg(*name), Prompts::Buttons::OkCancel)
            == Prompts::Answer::Ok)
            return name;
    }
}

void SaveFlow::write(const QString &saveFolder, const QString &guiName)
{
    m_saving = true;
    m_savingWindow->showSaving();
    emit saveStarted();
    m_savingWindow->appendLog(startLine);

    const GuiSettingsTexts gui = guiSettingsTexts();
    // The writer lets the window work between files; what is edited meanwhile goes into
    // the composition and is saved next time, while this save writes the set as it stood.
    const std::unique_ptr<Composition> saved = m_document.composition().snapshot();
    ConfigurationWriter writer(
        *saved, m_prompts, m_random, [this](const QString &line) { m_savingWindow->appendLog(line); },
        m_settings.pauseMilliseconds, m_pause);
    const WriteOutcome outcome = writer.write({saveFolder, guiName, m_encoding}, gui);
    keepSaveReferences(*saved, m_document.composition());
    // What this save wrote is what the next one writes over.
    m_document.composition().setKeptFiles(saved->keptFiles());
    // What it wrote may be older than the document, edited while the save ran.
    if (outcome.failedFiles == 0 && outcome.failedComponents == 0)
        m_document.markSavedAs(savedContent(*saved, gui));
    m_log(ConfigurationWriter::completionMessage(outcome));
    emit wroteSet(configFilePath(saveFolder, guiFileRelative(guiName)), saveFolder);

    if (!m_rememberEncoding)
        m_encoding = ExportEncoding::NotChosen;
    m_savingWindow->showDone();
    m_saving = false;
}

GuiSettingsTexts SaveFlow::guiSettingsTexts() const
{
    return m_document.composition().guiValues();
}

void SaveFlow::startNewGui()
{
    const bool discard = m_prompts.showMessageOver(m_savingWindow, newGuiTitle, newGuiText,
                                                   Prompts::Buttons::OkCancel)
                         == Prompts::Answer::Ok;
    // The new window works on the same textures. A folder given with --textures is not
    // remembered, so without being told the new window would ask for one.
    m_instances.startNew({texturesOption, QDir::toNativeSeparators(QDir::cleanPath(m_places.texturesRoot))});
    if (discard)
        m_instances.endThis();
    else
        m_savingWindow->dismiss();
}
