#include "SavedSetReader.h"

#include "SaveReferences.h"
#include "Yaml11Scalar.h"
#include "YamlTree.h"

#include "ConfigurationWriter.h"
#include "RegularFile.h"
#include "ResolvedPath.h"
#include "document/HoverCodes.h"
#include "document/Numbers.h"
#include "document/TextSizing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QHash>
#include <yaml-cpp/yaml.h>
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace {

const QString unreadableMessage = QStringLiteral("无法读取文件：%1");
const QString syntaxMessage = QStringLiteral("%1 第%2行第%3列格式有误：%4（%5）");
const QString tabMessage = QStringLiteral("制表符（Tab）不能用于缩进或键值之间");
const QString unclosedQuoteMessage = QStringLiteral("文件在引号内结束");
const QString duplicateKeyMessage = QStringLiteral("%1 第%2行：键“%3”重复，以此处的值为准");
const QString missingKeyMessage = QStringLiteral("%1：缺少插件需要的键“%2”");
const QString notNumberMessage = QStringLiteral("%1 第%2行：“%3”应为数字，却是“%4”");
const QString quotedNumberMessage = QStringLiteral("%1 第%2行：“%3”应为数字，却是加了引号的文字“%4”");
const QString notBooleanMessage = QStringLiteral("%1 第%2行：“%3”应为true或false，却是“%4”");
const QString quotedBooleanMessage = QStringLiteral("%1 第%2行：“%3”应为true或false，却是加了引号的文字“%4”");
const QString outOfRangeMessage = QStringLiteral("%1 第%2行：“%3”的值“%4”超出±1000000或不是有限数");
const QString unknownTargetMessage = QStringLiteral("%1 第%2行：“to”指向的GUI“%3”不在Quillon目录的gui文件夹中");
const QString unknownKeyMessage = QStringLiteral("%1 第%2行：不认识的键“%3”，未保留");
const QString refusedMessage = QStringLiteral("%1 第%2行：引用“%3”指向保存目录之外，已拒绝");
const QString refusedGuiMessage = QStringLiteral("GUI文件“%1”不在保存目录的gui目录下，已拒绝");
const QString badValueMessage = QStringLiteral("%1 第%2行：“%3”的值无法读取，未保留");
const QString notMappingMessage = QStringLiteral("%1 不是键值形式的配置，未读取");
const QString notRegularMessage = QStringLiteral("%1 不是普通文件，未读取");
const QString tooLargeMessage = QStringLiteral("%1 过大（超过%2 MiB），未读取");
const QString strayBytesMessage = QStringLiteral("%1 第%2行：不能按%3读取的字节（%4），已换成“\uFFFD”");

const QString fileSuffix = QStringLiteral(".yml");
const QString lineEnd = QStringLiteral("\r\n");
const QString localPrefix = QStringLiteral("[local]");

using Keys = std::initializer_list<const char *>;

/// The keys whose values the plug-in reads as numbers and as yes/no.
bool isNumberKey(const QString &key)
{
    return key == u"x" || key == u"y" || key == u"width" || key == u"high" || key == u"xshow" || key == u"yshow";
}
bool isBooleanKey(const QString &key)
{
    return key == u"asop" || key == u"close";
}

/// The parser's complaint in a few words the user knows; its own words follow in brackets.
QString syntaxCategory(const std::string &parserMessage)
{
    const QString message = QString::fromStdString(parserMessage).toLower();
    if (message.contains(QLatin1String("flow")))
        return QStringLiteral("括号未闭合");
    if (message.contains(QLatin1String("eof in scalar")) || message.contains(QLatin1String("quote")))
        return QStringLiteral("引号未闭合");
    if (message.contains(QLatin1String("tab")) || message.contains(QLatin1String("indent"))
        || message.contains(QLatin1String("block entry")) || message.contains(QLatin1String("end of")))
        return QStringLiteral("缩进有误");
    if (message.contains(QLatin1String("map")))
        return QStringLiteral("映射格式有误");
    return QStringLiteral("其他格式错误");
}

/// What a YAML 1.1 parser refuses and yaml-cpp lets pass, with its 1-based line and column.
struct Refusal
{
    int line = 0;
    int column = 0;
    QString category;
    QString what;
};

/// A tab in a line's indentation or between a key's colon and its value, or a quoted
/// value that the file ends inside.
std::optional<Refusal> refusedByYaml11(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QChar quote;
    int quoteLine = 0;
    int quoteColumn = 0;
    for (int row = 0; row < lines.size(); ++row) {
        const QString &line = lines.at(row);
        int at = 0;
        if (quote.isNull()) {
            while (at < line.size() && (line.at(at) == u' ' || line.at(at) == u'\t'))
                ++at;
            const bool blank = at == line.size() || line.at(at) == u'\r' || line.at(at) == u'#';
            const qsizetype tab = line.left(at).indexOf(u'\t');
            if (!blank && tab >= 0)
                return Refusal{row + 1, int(tab) + 1, QStringLiteral("缩进有误"), tabMessage};
        }
        // Where a scalar may begin: a quote there opens a quoted value.
        bool valueStart = true;
        for (int i = at; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (!quote.isNull()) {
                if (quote == u'"' && c == u'\\')
                    ++i;
                else if (c == quote)
                    quote = QChar();
                continue;
            }
            if ((c == u'\'' || c == u'"') && valueStart) {
                quote = c;
                quoteLine = row + 1;
                quoteColumn = i + 1;
            } else if (c == u'#' && (i == 0 || line.at(i - 1).isSpace())) {
                break;
            } else if (c == u':' && i + 1 < line.size() && line.at(i + 1).isSpace()) {
                int j = i + 1;
                while (j < line.size() && (line.at(j) == u' ' || line.at(j) == u'\t'))
                    ++j;
                const qsizetype gap = line.mid(i + 1, j - i - 1).indexOf(u'\t');
                if (gap >= 0 && j < line.size() && line.at(j) != u'\r' && line.at(j) != u'#')
                    return Refusal{row + 1, i + 2 + int(gap), QStringLiteral("缩进有误"), tabMessage};
                valueStart = true;
                continue;
            }
            if (!c.isSpace())
                valueStart = c == u'-' || c == u'[' || c == u'{' || c == u',' || c == u'?';
        }
    }
    if (!quote.isNull())
        return Refusal{quoteLine, quoteColumn, QStringLiteral("引号未闭合"), unclosedQuoteMessage};
    return std::nullopt;
}

/// The bytes of every file a read of the set met, kept for a second read in the encoding
/// the whole set decides on.
class SetBytes
{
public:
    struct File
    {
        QString relative;
        QByteArray bytes;
        EncodingEvidence evidence;
        /// The encoding the latest read took; nothing when it did not meet the file.
        std::optional<TextEncoding> readAs;
        /// The latest read took it as a mapping.
        bool parsed = false;
    };

    const File *find(const QString &relative) const
    {
        const auto at = m_index.constFind(relative);
        return at == m_index.cend() ? nullptr : &m_files.at(*at);
    }

    const File &add(const QString &relative, const QByteArray &bytes)
    {
        m_index.insert(relative, m_files.size());
        m_files.push_back({relative, bytes, weighEncoding(bytes), std::nullopt, false});
        return m_files.back();
    }

    /// Before the set's encoding is known, each file by itself: UTF-8 when it is valid
    /// UTF-8, else GBK.
    TextEncoding encodingOf(const File &file) const
    {
        if (m_decided)
            return fileEncoding(file.evidence, *m_decided);
        return file.evidence.validUtf8 || file.evidence.byteOrderMark ? TextEncoding::Utf8 : TextEncoding::Gbk;
    }

    TextEncoding read(const QString &relative)
    {
        File &file = m_files[m_index.value(relative)];
        file.readAs = encodingOf(file);
        return *file.readAs;
    }

    /// Decides the set's encoding from every file met; true when a file was read in
    /// another encoding than the decision gives it, so the set must be read again.
    bool decide()
    {
        QList<EncodingEvidence> evidence;
        for (const File &file : m_files)
            evidence << file.evidence;
        m_decided = setEncoding(evidence);
        bool again = false;
        for (const File &file : m_files)
            again = again || (file.readAs && !file.evidence.ascii() && *file.readAs != encodingOf(file));
        return again;
    }

    void startRead()
    {
        for (File &file : m_files) {
            file.readAs.reset();
            file.parsed = false;
        }
    }

    void parsed(const QString &relative) { m_files[m_index.value(relative)].parsed = true; }

    /// The files the latest read took as mappings, with the encoding it read them in.
    QHash<QString, SavedSet::ReadFile> parsedFiles() const
    {
        QHash<QString, SavedSet::ReadFile> found;
        for (const File &file : m_files) {
            if (file.parsed && file.readAs)
                found.insert(file.relative, {file.bytes, *file.readAs});
        }
        return found;
    }

    TextEncoding decided() const { return m_decided.value_or(TextEncoding::Utf8); }

    /// The files the latest read took in another encoding than the set's.
    QStringList readOtherwise() const
    {
        QStringList found;
        for (const File &file : m_files) {
            if (file.readAs && !file.evidence.ascii() && *file.readAs != decided())
                found << file.relative;
        }
        return found;
    }

private:
    // A deque keeps each file where it is while more come.
    std::deque<File> m_files;
    QHash<QString, qsizetype> m_index;
    std::optional<TextEncoding> m_decided;
};

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

/// A number as typed into a box, in configuration units, as Canvas pixels.
int unitsAsPixels(const QString &units, bool *ok = nullptr)
{
    bool parsed = false;
    const double value = units.trimmed().toDouble(&parsed);
    if (ok)
        *ok = parsed;
    return parsed ? qRound(value * 2) : readWholeNumber(units) * 2;
}

/// A mapping's values by key, in the order of first occurrence.
using Entries = QList<std::pair<QString, const YamlNode *>>;

/// Opens single files of the set and reports what it meets in them, by file and line.
class Reader
{
public:
    Reader(const QString &root, SavedSet &set, SetBytes &bytes)
        : m_root(root), m_resolvedRoot(root), m_set(set), m_bytes(bytes)
    {
    }

    /// The file's top-level mapping; nothing when it cannot be read, is larger than
    /// `maxBytes` or is not a mapping.
    std::optional<YamlNode> load(const QString &relative, qint64 maxBytes)
    {
        const SetBytes::File *known = m_bytes.find(relative);
        if (!known) {
            // Never opened unless regular: a FIFO would block the read until written to.
            RegularFileBytes file = readRegularFile(configFilePath(m_root, relative), maxBytes);
            switch (file.refusal) {
            case RegularFileBytes::Refusal::None:
                break;
            case RegularFileBytes::Refusal::NotRegular:
                report(ReadProblem::Kind::Unreadable, relative, 0, 0, notRegularMessage.arg(relative));
                return std::nullopt;
            case RegularFileBytes::Refusal::TooLarge:
                report(ReadProblem::Kind::TooLarge, relative, 0, 0,
                       tooLargeMessage.arg(relative).arg(maxBytes / (1024 * 1024)));
                return std::nullopt;
            case RegularFileBytes::Refusal::Missing:
            case RegularFileBytes::Refusal::Unreadable:
                report(ReadProblem::Kind::Unreadable, relative, 0, 0, unreadableMessage.arg(relative));
                return std::nullopt;
            }
            known = &m_bytes.add(relative, std::move(file.bytes));
        }
        const TextEncoding encoding = m_bytes.read(relative);
        const DecodedText decoded = decodeText(known->bytes, encoding);
        for (const StrayBytes &stray : decoded.strays) {
            report(ReadProblem::Kind::Encoding, relative, stray.line, 0,
                   strayBytesMessage.arg(relative)
                       .arg(stray.line)
                       .arg(encodingName(encoding), QString::fromLatin1(stray.bytes.toHex(' ').toUpper())));
        }
        const QString &text = decoded.text;
        if (const std::optional<Refusal> refusal = refusedByYaml11(text)) {
            report(ReadProblem::Kind::Syntax, relative, refusal->line, refusal->column,
                   syntaxMessage.arg(relative).arg(refusal->line).arg(refusal->column).arg(refusal->category, refusal->what));
            return std::nullopt;
        }
        // The lists and values of the files' mapping are all the reading looks at.
        constexpr int readDepth = 3;
        // Building yaml-cpp's nodes was most of the open of a set of many small files;
        // the shape a save writes is read without them, anything else with them.
        std::optional<YamlNode> root = plainYamlMapping(text);
        if (root) {
            m_bytes.parsed(relative);
            return root;
        }
        try {
            root = yamlCppTree(text, readDepth);
        } catch (const YAML::Exception &error) {
            const int line = error.mark.is_null() ? 0 : error.mark.line + 1;
            const int column = error.mark.is_null() ? 0 : error.mark.column + 1;
            report(ReadProblem::Kind::Syntax, relative, line, column,
                   syntaxMessage.arg(relative).arg(line).arg(column).arg(syntaxCategory(error.msg), fromStd(error.msg)));
            return std::nullopt;
        }
        if (root->isNull()) {
            m_bytes.parsed(relative);
            YamlNode empty;
            empty.kind = YamlNode::Kind::Map;
            return empty;
        }
        if (!root->isMap()) {
            report(ReadProblem::Kind::BadValue, relative, root->line, 0, notMappingMessage.arg(relative));
            return std::nullopt;
        }
        m_bytes.parsed(relative);
        return root;
    }

    /// Each key's value by name, in the order of first occurrence; a key written again takes
    /// its last value, as for the plug-in, and is reported. Keys not in `known` are reported.
    Entries entries(const YamlNode &map, const QString &relative, Keys known)
    {
        Entries found;
        for (const auto &pair : map.pairs) {
            const QString key = pair.first.isScalar() ? pair.first.scalar : QString();
            bool isKnown = false;
            for (const char *name : known)
                isKnown = isKnown || key == QLatin1String(name);
            if (!isKnown) {
                const int line = pair.first.line;
                report(ReadProblem::Kind::UnknownKey, relative, line, 0,
                       unknownKeyMessage.arg(relative).arg(line).arg(key));
                continue;
            }
            const auto seen = std::find_if(found.begin(), found.end(), [&](const auto &e) { return e.first == key; });
            if (seen == found.end()) {
                found.append({key, &pair.second});
                continue;
            }
            seen->second = &pair.second;
            const int line = pair.first.line;
            report(ReadProblem::Kind::DuplicateKey, relative, line, 0, duplicateKeyMessage.arg(relative).arg(line).arg(key));
        }
        return found;
    }

    /// A plain value; an empty one for `key:` with nothing after it.
    std::optional<QString> scalar(const YamlNode &node, const QString &relative, const QString &key)
    {
        if (node.isNull())
            return QString();
        if (node.isScalar())
            return node.scalar;
        badValue(node, relative, key);
        return std::nullopt;
    }

    /// The lines of a "- …" list.
    std::optional<QStringList> list(const YamlNode &node, const QString &relative, const QString &key)
    {
        if (node.isNull())
            return QStringList();
        if (!node.isSequence()) {
            badValue(node, relative, key);
            return std::nullopt;
        }
        QStringList lines;
        for (const YamlNode &item : node.items) {
            if (item.isNull()) {
                lines << QString();
            } else if (item.isScalar()) {
                lines << item.scalar;
            } else {
                badValue(item, relative, key);
                return std::nullopt;
            }
        }
        return lines;
    }

    /// A size in configuration units as pixels; 0 when it is no number or out of range.
    int size(const YamlNode &node, const QString &relative, const QString &key)
    {
        const std::optional<QString> units = value(node, relative, key);
        if (!units || units->isEmpty())
            return 0;
        bool ok = false;
        const double number = units->trimmed().toDouble(&ok);
        if (!ok) {
            // ".inf" and a quoted text are numbers of the wrong kind, reported as such.
            if (!isQuoted(node) && !Yaml11::number(*units))
                badValue(node, relative, key);
            return 0;
        }
        return std::isfinite(number) && std::abs(number) <= largestCanvasUnits ? qRound(number * 2) : 0;
    }

    /// A plain value as the plug-in reads it: a number key's as decimal text, a yes/no
    /// key's as "true" or "false". A value the plug-in cannot read so is kept as typed
    /// and reported.
    std::optional<QString> value(const YamlNode &node, const QString &relative, const QString &key)
    {
        std::optional<QString> text = scalar(node, relative, key);
        if (!text || text->isEmpty() || !node.isScalar())
            return text;
        const int line = node.line;
        const bool quoted = isQuoted(node);
        if (isNumberKey(key)) {
            const std::optional<QString> number = quoted ? std::nullopt : Yaml11::numberText(*text);
            if (!number) {
                // A size that is no number at all is already a problem of the read.
                if (quoted || (key != u"width" && key != u"high"))
                    find(ReadProblem::Kind::WrongType, relative, line,
                         (quoted ? quotedNumberMessage : notNumberMessage).arg(relative).arg(line).arg(key, *text));
                return text;
            }
            const double resolved = *Yaml11::number(*text);
            if (!std::isfinite(resolved) || std::abs(resolved) > largestCanvasUnits)
                find(ReadProblem::Kind::OutOfRange, relative, line,
                     outOfRangeMessage.arg(relative).arg(line).arg(key, *text));
            return number;
        }
        if (isBooleanKey(key)) {
            const std::optional<bool> yes = quoted ? std::nullopt : Yaml11::boolean(*text);
            if (!yes) {
                find(ReadProblem::Kind::WrongType, relative, line,
                     (quoted ? quotedBooleanMessage : notBooleanMessage).arg(relative).arg(line).arg(key, *text));
                return text;
            }
            return *yes ? QStringLiteral("true") : QStringLiteral("false");
        }
        return text;
    }

    static bool isQuoted(const YamlNode &node) { return node.isScalar() && node.quoted; }

    /// Reports each of `required` that `entries` lacks.
    void requireKeys(const Entries &entries, const QString &relative, Keys required)
    {
        for (const char *name : required) {
            const QString key = QString::fromLatin1(name);
            if (std::none_of(entries.cbegin(), entries.cend(), [&](const auto &e) { return e.first == key; }))
                find(ReadProblem::Kind::MissingKey, relative, 0, missingKeyMessage.arg(relative, key));
        }
    }

    /// Reports a `to` naming no GUI file of the Quillon folder.
    void checkTarget(const YamlNode &node, const QString &relative, const QString &target)
    {
        if (target.isEmpty())
            return;
        const QString file = QStringLiteral("gui\\") + target + fileSuffix;
        if (staysInsideTheSaveFolder(file) && QFileInfo(configFilePath(m_root, file)).isFile())
            return;
        const int line = node.line;
        find(ReadProblem::Kind::UnknownTarget, relative, line, unknownTargetMessage.arg(relative).arg(line).arg(target));
    }

    void find(ReadProblem::Kind kind, const QString &file, int line, const QString &message)
    {
        if (m_set.findings.size() < listedProblemsLimit)
            m_set.findings.append({kind, file, line, 0, message});
        else
            ++m_set.unlistedFindings;
    }

    /// Whether `reference`, found in `relative` at `node` and naming `referenced`, may be
    /// opened: a later save writes where it leads, through any linked folder on the way.
    bool accepts(const QString &reference, const QString &referenced, const YamlNode &node,
                 const QString &relative)
    {
        if (staysInsideTheSaveFolder(reference) && m_resolvedRoot.holds(configFilePath(m_root, referenced)))
            return true;
        const int line = node.line;
        report(ReadProblem::Kind::Refused, relative, line, 0, refusedMessage.arg(relative).arg(line).arg(reference));
        return false;
    }

    void report(ReadProblem::Kind kind, const QString &file, int line, int column, const QString &message)
    {
        if (m_set.problems.size() < listedProblemsLimit)
            m_set.problems.append({kind, file, line, column, message});
        else
            ++m_set.unlistedProblems;
    }

    void badValue(const YamlNode &node, const QString &relative, const QString &key)
    {
        const int line = node.line;
        report(ReadProblem::Kind::BadValue, relative, line, 0, badValueMessage.arg(relative).arg(line).arg(key));
    }

private:
    QString m_root;
    /// Resolved once: every reference of a large set is checked against it.
    ResolvedFolder m_resolvedRoot;
    SavedSet &m_set;
    SetBytes &m_bytes;
};

/// The file a reference in `folder` names, as the save reports name it.
QString referencedFile(const QString &folder, const QString &reference)
{
    return folder + u'\\' + QString(reference).replace(u'/', u'\\') + fileSuffix;
}

/// What an element's file holds besides its own keys.
struct HoverText
{
    QString text;
    QString reference;
    /// The file wrote the codes with "&".
    bool ampersands = false;
    /// The reference of a hover text that could not be read.
    QString unread;
};

class SetReader
{
public:
    SetReader(const QString &root, SavedSet &set, SetBytes &bytes, const ReadProgress &progress)
        : m_root(root), m_set(set), m_reader(root, set, bytes), m_progress(progress)
    {
    }

    void readGui(const QString &relative)
    {
        const std::optional<YamlNode> map = m_reader.load(relative, guiFileSizeLimit);
        if (!map)
            return;
        const Keys known{"gui", "x", "y", "width", "high", "xshow", "yshow", "buttons", "image", "text"};
        const Entries entries = m_reader.entries(*map, relative, known);
        m_reader.requireKeys(entries, relative, {"gui", "x", "y", "width", "high"});
        m_known = 1;
        for (const auto &[key, value] : entries) {
            if (isElementList(key) && value->isSequence())
                m_known += int(value->items.size());
        }
        if (!advance())
            return;
        for (const auto &[key, value] : entries) {
            if (m_set.cancelled)
                return;
            if (isElementList(key)) {
                if (const YamlNode *list = references(*value, relative, key))
                    readElements(key, *list, relative);
                continue;
            }
            const std::optional<QString> text = m_reader.value(*value, relative, key);
            if (!text)
                continue;
            if (key == u"gui")
                // The save turns every "\" of the GUI file into "/"; the box shows "\".
                m_set.gui.path = text->startsWith(localPrefix) ? QString(*text).replace(u'/', u'\\') : *text;
            else if (key == u"x")
                m_set.gui.x = *text;
            else if (key == u"y")
                m_set.gui.y = *text;
            else if (key == u"width")
                m_set.gui.width = *text;
            else if (key == u"high")
                m_set.gui.height = *text;
        }
    }

private:
    static bool isElementList(const QString &key) { return key == u"buttons" || key == u"image" || key == u"text"; }

    /// One more file of the set is behind; false once the progress callback stopped the read.
    bool advance()
    {
        ++m_read;
        if (m_progress && !m_progress(m_read, m_known))
            m_set.cancelled = true;
        return !m_set.cancelled;
    }

    const YamlNode *references(const YamlNode &value, const QString &relative, const QString &key)
    {
        if (value.isNull() || value.isSequence())
            return &value;
        m_reader.badValue(value, relative, key);
        return nullptr;
    }

    void readElements(const QString &section, const YamlNode &list, const QString &guiRelative)
    {
        for (const YamlNode &item : list.items) {
            readElement(section, item, guiRelative);
            if (!advance())
                return;
        }
    }

    void readElement(const QString &section, const YamlNode &item, const QString &guiRelative)
    {
        if (!item.isScalar() || item.scalar.isEmpty()) {
            m_reader.badValue(item, guiRelative, section);
            return;
        }
        const QString &reference = item.scalar;
        const QString folder = section == u"buttons" ? QStringLiteral("button")
                               : section == u"image" ? QStringLiteral("image")
                                                     : QStringLiteral("text");
        const SetList which = section == u"buttons" ? SetList::Buttons
                              : section == u"image" ? SetList::Images
                                                    : SetList::Texts;
        const qsizetype problemsBefore = m_set.problems.size();
        const bool read = m_reader.accepts(reference, referencedFile(folder, reference), item, guiRelative)
                          && (which == SetList::Texts ? readText(reference) : readComponent(reference, which));
        const std::size_t count = which == SetList::Buttons ? m_set.buttons.size()
                                  : which == SetList::Images ? m_set.images.size()
                                                             : m_set.texts.size();
        m_set.listed.at(std::size_t(which)).append({reference, read ? int(count) - 1 : -1});
        if (!read)
            keepAsItIs(problemsBefore);
    }

    /// The problem that kept a file from being read, when it is listed.
    void keepAsItIs(qsizetype problem)
    {
        if (problem < m_set.problems.size())
            m_set.problems[problem].keptAsItIs = true;
    }

    /// False when the file could not be read.
    bool readComponent(const QString &reference, SetList which)
    {
        const bool isButton = which == SetList::Buttons;
        const QString relative = referencedFile(isButton ? QStringLiteral("button") : QStringLiteral("image"), reference);
        const std::optional<YamlNode> map = m_reader.load(relative, elementFileSizeLimit);
        if (!map)
            return false;
        const Keys buttonKeys{"id", "name", "url", "url2", "x", "y", "width", "high",
                              "commands", "asop", "close", "to", "hovertext"};
        const Keys imageKeys{"image", "x", "y", "width", "high", "xshow", "yshow", "hovertext"};

        QMap<QString, QString> values{{QStringLiteral("type"), isButton ? QStringLiteral("bt") : QStringLiteral("img")}};
        QSize pixels(0, 0);
        HoverText hover;
        QString buttonId;
        const Entries entries =
            m_reader.entries(*map, relative, isButton ? buttonKeys : imageKeys);
        if (isButton)
            m_reader.requireKeys(entries, relative, {"url", "x", "y", "width", "high"});
        else
            m_reader.requireKeys(entries, relative, {"image", "x", "y", "width", "high"});
        for (const auto &[key, value] : entries) {
            if (key == u"width") {
                pixels.setWidth(m_reader.size(*value, relative, key));
            } else if (key == u"high") {
                pixels.setHeight(m_reader.size(*value, relative, key));
            } else if (key == u"commands") {
                if (const std::optional<QStringList> lines = m_reader.list(*value, relative, key))
                    values.insert(QStringLiteral("command"), bagValueFromLines(lines->join(lineEnd)));
            } else if (key == u"hovertext") {
                hover = readHoverText(*value, relative);
                if (!hover.reference.isEmpty())
                    values.insert(key, hover.text);
                if (hover.ampersands)
                    values.insert(QString::fromUtf16(HoverCodes::signKey), QString::fromUtf16(HoverCodes::ampersand));
            } else if (key == u"xshow" || key == u"yshow") {
                // The shown size follows the size; only its type is checked.
                m_reader.value(*value, relative, key);
            } else if (key == u"id") {
                // Drawn anew by every save; kept only to tell the file from one the writer wrote.
                if (value->isScalar())
                    buttonId = value->scalar;
            } else {
                if (const std::optional<QString> text = m_reader.value(*value, relative, key)) {
                    values.insert(key == u"image" ? QStringLiteral("url") : key, *text);
                    if (key == u"to")
                        m_reader.checkTarget(*value, relative, *text);
                }
            }
        }

        // In the order the editor's own edits add the keys.
        static const char *const bagOrder[] = {"url", "type", "x",     "y",         "name",          "url2",
                                               "command", "to", "asop", "close", "hovertext", "hovertext_sign"};
        AttributeBag bag;
        for (const char *name : bagOrder) {
            const QString key = QString::fromLatin1(name);
            if (values.contains(key))
                bag = bagSet(bag, key, values.value(key));
        }
        bag = withReferences(bag, reference, hover);
        const QPoint place(unitsAsPixels(values.value(QStringLiteral("x"))), unitsAsPixels(values.value(QStringLiteral("y"))));
        std::vector<ComponentRecord> &records = isButton ? m_set.buttons : m_set.images;
        records.push_back({bag, QRect(place, pixels), QImage()});
        if (isButton)
            m_set.buttonIds << buttonId;
        keepUnreadHoverText(which, int(records.size()) - 1, relative, hover);
        return true;
    }

    void keepUnreadHoverText(SetList which, int index, const QString &holder, const HoverText &hover)
    {
        if (!hover.unread.isEmpty())
            m_set.unreadHoverTexts.append({which, index, configFilePath(m_root, holder), hover.unread});
    }

    bool readText(const QString &reference)
    {
        const QString relative = referencedFile(QStringLiteral("text"), reference);
        const std::optional<YamlNode> map = m_reader.load(relative, elementFileSizeLimit);
        if (!map)
            return false;
        QString x;
        QString y;
        QString caption;
        HoverText hover;
        const Entries entries = m_reader.entries(*map, relative, {"x", "y", "text", "hovertext"});
        m_reader.requireKeys(entries, relative, {"x", "y", "text"});
        for (const auto &[key, value] : entries) {
            if (key == u"text") {
                if (const std::optional<QStringList> lines = m_reader.list(*value, relative, key))
                    caption = lines->join(lineEnd);
            } else if (key == u"hovertext") {
                hover = readHoverText(*value, relative);
            } else if (const std::optional<QString> text = m_reader.value(*value, relative, key)) {
                (key == u"x" ? x : y) = *text;
            }
        }
        AttributeBag bag = bagSet({}, u"id", QString::number(m_set.texts.size() + 1));
        bag = bagSet(bag, u"x", x);
        bag = bagSet(bag, u"y", y);
        if (!hover.reference.isEmpty())
            bag = bagSet(bag, u"hovertext", hover.text);
        if (hover.ampersands)
            bag = bagSet(bag, HoverCodes::signKey, HoverCodes::ampersand);
        bag = withReferences(bag, reference, hover);
        const QPoint place(unitsAsPixels(x), unitsAsPixels(y));
        m_set.texts.push_back({bag, caption, QRect(place, textBoxSize(caption))});
        keepUnreadHoverText(SetList::Texts, int(m_set.texts.size()) - 1, relative, hover);
        return true;
    }

    /// The hover text a component or text file refers to; nothing when it cannot be read.
    HoverText readHoverText(const YamlNode &value, const QString &holder)
    {
        const std::optional<QString> reference = m_reader.scalar(value, holder, QStringLiteral("hovertext"));
        if (!reference || reference->isEmpty())
            return {};
        const QString relative = referencedFile(QStringLiteral("text"), *reference);
        const qsizetype problemsBefore = m_set.problems.size();
        const std::optional<YamlNode> map = m_reader.accepts(*reference, relative, value, holder)
                                                  ? m_reader.load(relative, elementFileSizeLimit)
                                                  : std::nullopt;
        if (!map) {
            keepAsItIs(problemsBefore);
            return {{}, {}, false, *reference};
        }
        QStringList lines;
        const Entries entries = m_reader.entries(*map, relative, {"text"});
        m_reader.requireKeys(entries, relative, {"text"});
        for (const auto &[key, node] : entries) {
            if (const std::optional<QStringList> read = m_reader.list(*node, relative, key))
                lines = *read;
        }
        // The hover text editor keeps colour codes as "§", whichever sign was typed; a
        // save writes them back with the sign the file used.
        const QString text = bagValueFromLines(lines.join(lineEnd));
        return {HoverCodes::fromAmpersands(text), *reference, HoverCodes::writtenWithAmpersands(text), {}};
    }

    /// The references a save writes over: "src" last, as a save records it.
    static AttributeBag withReferences(AttributeBag bag, const QString &reference, const HoverText &hover)
    {
        if (!hover.reference.isEmpty())
            bag = bagSet(bag, u"src_hovertext", hover.reference);
        return bagSet(bag, u"src", reference);
    }

    QString m_root;
    SavedSet &m_set;
    Reader m_reader;
    const ReadProgress &m_progress;
    int m_read = 0;
    int m_known = 0;
};

} // namespace

QString quillonFolderOf(const QString &guiFile)
{
    QDir folder = QFileInfo(guiFile).absoluteDir();
    while (folder.dirName() != u"gui") {
        if (!folder.cdUp())
            return {};
    }
    folder.cdUp();
    return folder.absolutePath() + u'/';
}

SavedSet readSavedSet(const QString &quillonFolder, const QString &guiFile, const ReadProgress &progress)
{
    SavedSet set;
    QString root = QDir::cleanPath(QFileInfo(quillonFolder).absoluteFilePath());
    if (!root.endsWith(u'/'))
        root += u'/';
    const QString relative = QDir(root).relativeFilePath(QFileInfo(guiFile).absoluteFilePath());
    const QStringList pieces = relative.split(u'/');
    if (pieces.size() < 2 || pieces.first() != u"gui" || !staysInsideTheSaveFolder(relative)
        || !resolvesInside(guiFile, root)) {
        set.problems.append({ReadProblem::Kind::Refused, guiFile, 0, 0, refusedGuiMessage.arg(guiFile)});
        return set;
    }
    const QString guiRelative = QString(relative).replace(u'/', u'\\');
    SetBytes bytes;
    SetReader(root, set, bytes, progress).readGui(guiRelative);
    // Only the set as a whole tells GBK from UTF-8 for a file valid in both; most sets
    // are read in the encoding each file suggests, and need no second read.
    if (!set.cancelled && bytes.decide()) {
        set = SavedSet();
        bytes.startRead();
        SetReader(root, set, bytes, progress).readGui(guiRelative);
    }
    set.encoding = bytes.decided();
    set.files = bytes.parsedFiles();
    set.readOtherwise = bytes.readOtherwise();
    return set;
}
