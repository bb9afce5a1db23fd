/*
 * Checks saved GUI sets from the command line and reports what an open would skip and what the
 * plug-in would misread. checkSets hands each file to one SetChecker, which makes sure the file
 * exists and lies in a gui folder, reads the whole set with readSavedSet, and turns each listed
 * problem and finding into one "file:line: description" line. All files share one SetCheckOutcome,
 * so its exit status only ever rises: say lifts it to at least 1, and fail sets 2. Textures are
 * checked only when the GUI file itself was read and a textures root was given. The set of checked
 * references lasts for the whole run, so a holder and reference pair is reported once across all
 * files.
 */
#include "SetCheck.h"

#include "SavedSetReader.h"
#include "TextureFile.h"
#include "TextureReference.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString missingFileMessage = QStringLiteral("文件不存在");
const QString notRegularMessage = QStringLiteral("不是普通文件，未读取");
const QString notInGuiFolderMessage = QStringLiteral("不在Quillon目录的gui文件夹中");
const QString missingTextureMessage = QStringLiteral("贴图缺失或无法解码：%1");
const QString refusedTextureMessage = QStringLiteral("贴图“%1”指向贴图目录之外");
const QString moreMessage = QStringLiteral("另有%1处未列出");
const QString noTexturesNotice = QStringLiteral("未找到贴图目录，未检查贴图（可用 --textures 指定）");

QString location(const QString &file, int line)
{
    return line > 0 ? QStringLiteral("%1:%2: ").arg(file).arg(line) : file + QStringLiteral(": ");
}

/// The message without the file and line it starts with, which the line's head names.
QString description(const ReadProblem &problem)
{
    QString text = problem.message;
    if (text.startsWith(problem.file))
        text.remove(0, problem.file.size());
    // After the file name, an optional space and a line-number phrase with an optional full-width
    // colon are dropped, so that the number printed in the head is not repeated in the text.
    static const QRegularExpression lineHead(QStringLiteral("^ ?第\\d+行：?"));
    text.remove(lineHead);
    // Only one separator is dropped, whether it is a full-width colon or a space.
    if (text.startsWith(u'：') || text.startsWith(u' '))
        text.remove(0, 1);
    return text;
}

/// Whether `problem` leaves nothing of the set to read: the GUI file itself failed.
bool endsTheRead(const ReadProblem &problem, const QString &guiRelative, const SavedSet &set)
{
    // A refused reference ends the read only when it has no line, so it concerns a whole file
    // rather than one line of a file that was read.
    if (problem.kind == ReadProblem::Kind::Refused)
        return problem.line == 0;
    // A problem in any other file leaves the GUI file's contents in the set, so it never ends the
    // read.
    if (problem.file != guiRelative)
        return false;
    // No GUI box and no record was filled in.
    const bool nothingRead = set.gui.path.isEmpty() && set.gui.x.isEmpty() && set.gui.width.isEmpty()
                             && set.buttons.empty() && set.images.empty() && set.texts.empty();
    switch (problem.kind) {
    case ReadProblem::Kind::Unreadable:
    case ReadProblem::Kind::Syntax:
    case ReadProblem::Kind::TooLarge:
        return true;
    case ReadProblem::Kind::BadValue:
        // A file that is no mapping at all.
        return nothingRead && problem.line <= 1;
    default:
        return false;
    }
}

class SetChecker
{
public:
    SetChecker(const QString &texturesRoot, SetCheckOutcome &outcome) : m_texturesRoot(texturesRoot), m_outcome(outcome) {}

    void check(const QString &given)
    {
        const QFileInfo info(given);
        if (!info.exists())
            return fail(given, missingFileMessage);
        if (!info.isFile())
            return fail(given, notRegularMessage);
        // Cleaning the absolute path lets quillonFolderOf and relativeFilePath work on one path
        // form, whatever the command line gave.
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        const QString quillon = quillonFolderOf(path);
        if (quillon.isEmpty())
            return fail(given, notInGuiFolderMessage);

        const SavedSet set = readSavedSet(quillon, path);
        // This is kept in the reports' form with "\" so that it compares equal to
        // ReadProblem::file in endsTheRead; shown turns it back to "/" for printing.
        const QString guiRelative = QDir(quillon).relativeFilePath(path).replace(u'/', u'\\');
        bool unreadable = false;
        // Problems come first, then findings, each in read order. Every one is printed even after
        // a problem has ended the read.
        for (const QList<ReadProblem> *list : {&set.problems, &set.findings}) {
            for (const ReadProblem &problem : *list) {
                unreadable = unreadable || endsTheRead(problem, guiRelative, set);
                say(shown(problem.file), problem.line, description(problem));
            }
        }
        // The problems that were only counted are reported as one line, against the GUI file as a
        // whole.
        if (set.unlistedProblems + set.unlistedFindings > 0)
            say(shown(guiRelative), 0, moreMessage.arg(set.unlistedProblems + set.unlistedFindings));
        // A set whose GUI file failed has nothing to look up, so it gets status 2 and its textures
        // are not checked.
        if (unreadable)
            m_outcome.exitStatus = 2;
        else
            checkTextures(set, guiRelative);
    }

private:
    static QString shown(const QString &relative) { return QString(relative).replace(u'\\', u'/'); }

    void say(const QString &file, int line, const QString &text)
    {
        m_outcome.lines << location(file, line) + text;
        m_outcome.exitStatus = qMax(m_outcome.exitStatus, 1);
    }

    void fail(const QString &file, const QString &text)
    {
        m_outcome.lines << location(file, 0) + text;
        m_outcome.exitStatus = 2;
    }

    void checkTextures(const SavedSet &set, const QString &guiRelative)
    {
        if (m_texturesRoot.isEmpty()) {
            // The notice is a single string, so it is stated once however many files lack
            // textures.
            m_outcome.notice = noTexturesNotice;
            return;
        }
        // The background texture is charged to the GUI file itself.
        checkTexture(set.gui.path, guiRelative);
        for (const auto &[records, folder] : {std::pair(&set.images, QStringLiteral("image")),
                                              std::pair(&set.buttons, QStringLiteral("button"))}) {
            for (const ComponentRecord &record : *records) {
                // The holder is rebuilt as "image\<src>.yml" or "button\<src>.yml", the reports'
                // name for the record's file. Text records have no texture checked here.
                const QString file = folder + u'\\' + bagGet(record.bag, u"src") + QStringLiteral(".yml");
                checkTexture(bagGet(record.bag, u"url"), file);
                checkTexture(bagGet(record.bag, u"url2"), file);
            }
        }
    }

    /// Each reference is told once per file that holds it.
    void checkTexture(const QString &reference, const QString &holder)
    {
        // The key joins holder and reference, so the same texture is still reported again for each
        // other file that uses it.
        if (reference.isEmpty() || m_checked.contains(holder + u'|' + reference))
            return;
        m_checked.insert(holder + u'|' + reference);
        const QString file = textureFilePath(reference, m_texturesRoot);
        // A reference that leads outside the textures folder is reported as refused and is never
        // read; only a reference inside the folder is decoded.
        if (!staysInTexturesFolder(file, m_texturesRoot))
            say(shown(holder), 0, refusedTextureMessage.arg(reference));
        else if (!isReadable(readTexture(file)))
            say(shown(holder), 0, missingTextureMessage.arg(reference));
    }

    QString m_texturesRoot;
    SetCheckOutcome &m_outcome;
    QSet<QString> m_checked;
};

} // namespace

// Files are checked in the order given. An empty list gives status 0 and no lines.
SetCheckOutcome checkSets(const QStringList &files, const QString &texturesRoot)
{
    SetCheckOutcome outcome;
    SetChecker checker(texturesRoot, outcome);
    for (const QString &file : files)
        checker.check(file);
    return outcome;
}
