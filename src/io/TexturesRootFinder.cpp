/*
 * Locates the plug-in's textures folder and remembers one the user picked. findTexturesRoot tries,
 * in order, fixed layouts under the program folder, the stored entry in the settings it was given,
 * the settings file in the user's folder, and then prompts. A root chosen by hand is written back
 * by rememberTexturesRoot, so the next run finds it in settings. All talk with the user goes
 * through Prompts, and progress is reported through the log function.
 */
#include "TexturesRootFinder.h"

#include "IniFile.h"
#include "Prompts.h"

#include <QDir>
#include <QFileInfo>

// Shared by the lookups in findTexturesRoot and the writes in rememberTexturesRoot, so a written
// root is the one read back.
const QString settingsSection = QStringLiteral("config");
const QString texturesSourceKey = QStringLiteral("textures_src");

namespace {

const QString settingsFileName = QStringLiteral("Tarnel.ini");
const QString promptTitle = QStringLiteral("小问题ヽ(╯▽╰)/");
const QString notBesideClientMessage = QStringLiteral(
    "未检测到quillon贴图目录，请将程序放置在客户端目录下(和启动器同一目录,默认ql1.9版本以上有效)，"
    "程序自动扫描客户端贴图目录，点击确定手动选择textures文件夹所在地址，否则取消");
const QString folderBrowserPrompt = QStringLiteral("选择quillon下的textures文件夹");
const QString nothingChosenMessage = QStringLiteral("您未选择目录，请重试");
const QString wrongFolderMessage =
    QStringLiteral("您选择了错误的目录，请正确选择quillon下的textures文件夹");
const QString logFromSettings = QStringLiteral("从配置项获取贴图目录");
const QString logNotBesideClient = QStringLiteral("程序不在客户端目录");
const QString logChoosing = QStringLiteral("选择贴图目录");
const QString logChosen = QStringLiteral("获取到贴图目录");
const QString logRemembered = QStringLiteral("保存贴图目录到配置:Tarnel.ini");
// Followed by the full path of the user's settings file.
const QString logFromUserSettings = QStringLiteral("从配置项获取贴图目录:");
const QString logRememberedForUser = QStringLiteral("保存贴图目录到配置:");

// The layouts of a client folder, in the order they are tried.
const char16_t *const texturesBesideProgram[] = {
    u".minecraft/quillon/textures",
    u"quillon/textures",
    u"textures",
};

bool endsWithSeparator(const QString &path)
{
    // QDir::separator is "\" on Windows, so there both separators count; elsewhere the two tests
    // are the same.
    return path.endsWith(u'/') || path.endsWith(QDir::separator());
}

// Asks until the user picks a folder whose path contains "textures"; nullopt on Cancel.
std::optional<QString> askForTexturesFolder(Prompts &prompts)
{
    for (;;) {
        // An empty choice stays empty after conversion and counts as nothing chosen.
        const QString chosen = QDir::toNativeSeparators(prompts.chooseFolder(folderBrowserPrompt));
        QString message;
        // The check is a case-sensitive substring test anywhere in the path.
        if (chosen.isEmpty())
            message = nothingChosenMessage;
        else if (chosen.contains(QStringLiteral("textures")))
            return chosen;
        else
            message = wrongFolderMessage;
        // After each rejected choice, OK asks again and Cancel gives up.
        if (prompts.showMessage(promptTitle, message, Prompts::Buttons::OkCancel)
            == Prompts::Answer::Cancel)
            return std::nullopt;
    }
}

// The stored text is otherwise kept as written, not turned native: "D:\q\textures" becomes
// "D:\q\textures\".
QString withFinalSeparator(const QString &stored)
{
    // A hand-edited value without its final separator would break every reference.
    return endsWithSeparator(stored) ? stored : stored + QDir::separator();
}

// Beside the program when that write works; otherwise (an install in a folder the user
// may not write) in the user's own settings. Returns the log line that says where, or
// nothing when neither write worked.
QString rememberTexturesRoot(const QString &root, const QString &programFolder, const QString &userSettingsFolder)
{
    if (writeIniValue(settingsFilePath(programFolder), settingsSection, texturesSourceKey, root))
        return logRemembered;
    // An empty user folder means there are no user settings; mkpath also creates the folder when
    // it is missing.
    if (userSettingsFolder.isEmpty() || !QDir().mkpath(userSettingsFolder))
        return {};
    const QString userFile = settingsFilePath(userSettingsFolder);
    if (!writeIniValue(userFile, settingsSection, texturesSourceKey, root))
        return {};
    // The log names the file actually written, in native form.
    return logRememberedForUser + QDir::toNativeSeparators(userFile);
}

} // namespace

QString settingsFilePath(const QString &folder)
{
    return QDir(folder).filePath(settingsFileName);
}

QString asFolderPath(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    // On Windows "C:/q/textures" becomes "C:\q\textures\"; a path already ending in a separator
    // gains none.
    return endsWithSeparator(native) ? native : native + QDir::separator();
}

std::optional<QString> findTexturesRoot(const QString &programFolder, const IniFile &settings,
                                        const QString &userSettingsFolder, Prompts &prompts,
                                        const LogFunction &log)
{
    const QDir program(programFolder);
    for (const char16_t *relative : texturesBesideProgram) {
        const QString candidate = program.filePath(QString::fromUtf16(relative));
        if (QFileInfo::exists(candidate))
            return asFolderPath(candidate);
    }

    // The program's settings arrive already read, while the user's file is read here on each call.
    const QString stored = settings.value(settingsSection, texturesSourceKey);
    if (!stored.isEmpty()) {
        log(logFromSettings);
        return withFinalSeparator(stored);
    }
    if (!userSettingsFolder.isEmpty()) {
        const QString userFile = settingsFilePath(userSettingsFolder);
        const QString storedForUser = IniFile::read(userFile).value(settingsSection, texturesSourceKey);
        if (!storedForUser.isEmpty()) {
            log(logFromUserSettings + QDir::toNativeSeparators(userFile));
            return withFinalSeparator(storedForUser);
        }
    }

    // Reached only when no layout exists and neither settings file holds a root.
    log(logNotBesideClient);
    if (prompts.showMessage(promptTitle, notBesideClientMessage, Prompts::Buttons::OkCancel)
        == Prompts::Answer::Cancel)
        return std::nullopt;

    log(logChoosing);
    const std::optional<QString> chosen = askForTexturesFolder(prompts);
    if (!chosen)
        return std::nullopt;
    const QString root = asFolderPath(*chosen);
    // Failing to remember the root is not fatal: it is still returned, and only the extra log line
    // is skipped.
    const QString remembered = rememberTexturesRoot(root, programFolder, userSettingsFolder);
    log(logChosen);
    if (!remembered.isEmpty())
        log(remembered);
    return root;
}
