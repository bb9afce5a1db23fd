/*
 * Checks a name typed for a save, and any text to be written unquoted into a YAML block list,
 * returning the first reason found as a message, or nothing. guiNameProblem runs its checks in a
 * fixed order: characters Windows refuses, then each path piece after "\" is turned into "/", then
 * the name read back as the GUI file lists it, then characters the chosen encoding loses, then the
 * byte lengths of file-name pieces and of the deepest path. Each reason is a message template, and
 * some fill a %1 slot with the offending character, code or limit. The first check that fails
 * wins, so a name with several problems reports only the earliest.
 */
#include "GuiNameCheck.h"

#include "ConfigFile.h"
#include "ConfigurationWriter.h"

#include <QFile>
#include <QStringList>

namespace {

const QString controlCharacterReason = QStringLiteral("不能含有控制字符U+%1");
const QString forbiddenCharacterReason = QStringLiteral("不能含有字符“%1”");
const QString emptyPieceReason = QStringLiteral("不能以\\或/开头或结尾，也不能连用\\或/");
const QString dotPieceReason = QStringLiteral("各级名称不能是.或..");
const QString blankPieceReason = QStringLiteral("各级名称不能只有空格");
const QString pieceEndReason = QStringLiteral("各级名称不能以.或空格结尾");
const QString reservedPieceReason = QStringLiteral("各级名称不能是系统保留的“%1”");
const QString unencodableReason = QStringLiteral("含ANSI无法保存的字符“%1”，可改用UTF8保存");
const QString longPieceReason = QStringLiteral("各级名称过长，文件名最多%1字节");
const QString longPathReason = QStringLiteral("保存路径过长，最多%1字节");
const QString leadingIndicatorReason = QStringLiteral("不能以“%1”开头");
const QString leadingSpaceReason = QStringLiteral("不能以空格开头");
const QString trailingSpaceReason = QStringLiteral("不能以空格结尾");
const QString commentReason = QStringLiteral("空格后不能紧跟#");
const QString colonSpaceReason = QStringLiteral("冒号后不能紧跟空格");
const QString trailingColonReason = QStringLiteral("不能以冒号结尾");
const QString unprintableReason = QStringLiteral("不能含有字符U+%1");

// What Windows keeps out of file names, besides the control characters.
const QString windowsForbidden = QStringLiteral(":*?\"<>|");
// A plain scalar must not start with these.
const QString yamlIndicators = QStringLiteral("-?:,[]{}#&*!|>'\"%@`");
// Device names that Windows opens whatever the extension, in any case.
const QStringList reservedNames = {
    QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),  QStringLiteral("NUL"),
    QStringLiteral("COM0"), QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
    QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"),
    QStringLiteral("COM8"), QStringLiteral("COM9"), QStringLiteral("COM¹"), QStringLiteral("COM²"),
    QStringLiteral("COM³"), QStringLiteral("LPT0"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
    QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"),
    QStringLiteral("LPT7"), QStringLiteral("LPT8"), QStringLiteral("LPT9"), QStringLiteral("LPT¹"),
    QStringLiteral("LPT²"), QStringLiteral("LPT³"),
};
// Measured in bytes of each written piece, not in characters.
constexpr qsizetype fileNameLimit = 255;
// PATH_MAX with its terminating zero; the longest path any of our systems takes for sure.
constexpr qsizetype pathLimit = 4095;

// Upper-case hex of at least four digits: 0x1f gives "001F" and 0x1F600 gives "1F600".
QString codeOf(char32_t character)
{
    return QStringLiteral("%1").arg(quint32(character), 4, 16, QChar(u'0')).toUpper();
}

// Only space and tab count as YAML white space, so other Unicode spaces pass these checks.
bool isYamlSpace(QChar character)
{
    return character == u' ' || character == u'\t';
}

// Outside YAML's printable set, or a line break to YAML 1.1 readers, or a byte-order mark.
bool isUnprintable(char32_t character)
{
    // A surrogate reaches here only as a lone half, since the caller joins valid pairs first.
    return (character >= 0x7f && character <= 0x9f) || character == 0x2028 || character == 0x2029
           || character == 0xfeff || character == 0xfffe || character == 0xffff
           || QChar::isSurrogate(character);
}

// Tests one folder or file-name piece in this order: empty, a dot name, only spaces, a trailing
// dot or space, then a reserved device name.
std::optional<QString> pieceProblem(const QString &piece)
{
    // An empty piece comes from a leading, trailing or doubled separator, as in "/a", "a\" or
    // "a//b".
    if (piece.isEmpty())
        return emptyPieceReason;
    if (piece == u"." || piece == u"..")
        return dotPieceReason;
    // The count equals the size only when every character is a space; the empty piece was already
    // caught above.
    if (piece.count(u' ') == piece.size())
        return blankPieceReason;
    if (piece.endsWith(u'.') || piece.endsWith(u' '))
        return pieceEndReason;
    // The part before the first dot, so "con.txt" and "Con" both match CON, while "econ" does not;
    // the message shows the base as it was typed.
    const QString base = piece.section(u'.', 0, 0);
    for (const QString &reserved : reservedNames) {
        if (base.compare(reserved, Qt::CaseInsensitive) == 0)
            return reservedPieceReason.arg(base);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> unquotedListItemProblem(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt; // the writer lists no empty reference
    if (isYamlSpace(text.front()))
        return leadingSpaceReason;
    if (isYamlSpace(text.back()))
        return trailingSpaceReason;
    // This runs after the space tests, so a leading space reports the space rule and not an
    // indicator.
    if (yamlIndicators.contains(text.front()))
        return leadingIndicatorReason.arg(text.front());
    if (text.back() == u':')
        return trailingColonReason;
    // The loop stops one character early because each test needs a following character. "a #b"
    // fails the comment rule, "a: b" fails the colon rule, and "a:b" passes.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (isYamlSpace(text[i]) && text[i + 1] == u'#')
            return commentReason;
        if (text[i] == u':' && isYamlSpace(text[i + 1]))
            return colonSpaceReason;
    }
    // Code points, so that a lone half of a surrogate pair shows up.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        // A valid pair is joined into one code point and its second half is skipped. An unpaired
        // half keeps its surrogate value and is refused by isUnprintable.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        // Tab is the only control character let through, and leading or trailing tabs were already
        // refused above.
        if (character < 0x20 && character != u'\t')
            return controlCharacterReason.arg(codeOf(character));
        if (isUnprintable(character))
            return unprintableReason.arg(codeOf(character));
    }
    return std::nullopt;
}

std::optional<QString> guiNameProblem(const QString &name, const QString &saveFolder, ExportEncoding encoding)
{
    // These tests run per UTF-16 unit on the raw name. "\" and "/" are not in the forbidden set
    // because they separate folders.
    for (const QChar character : name) {
        if (character.unicode() < 0x20)
            return controlCharacterReason.arg(codeOf(character.unicode()));
        if (windowsForbidden.contains(character))
            return forbiddenCharacterReason.arg(character);
    }
    QString forward = name;
    forward.replace(u'\\', u'/');
    for (const QString &piece : forward.split(u'/')) {
        if (const std::optional<QString> problem = pieceProblem(piece))
            return problem;
    }
    // As the GUI file lists the name: "/" between folders and a stem after it.
    if (const std::optional<QString> problem = unquotedListItemProblem(QString(forward + QStringLiteral("/1_0"))))
        return problem;
    // Ansi and NotChosen both encode as GBK, so both are checked; UTF-8 holds every character.
    if (encoding != ExportEncoding::Utf8) {
        const QString lost = encodeConfigText(name, encoding).unencodable;
        if (!lost.isEmpty())
            return unencodableReason.arg(lost);
    }
    // Every piece of the GUI file's path and of the deepest one, which runs through
    // every folder the name makes.
    for (const QString &relative : {guiFileRelative(name), deepestFileRelative(name)}) {
        for (const QString &piece : QString(relative).replace(u'\\', u'/').split(u'/')) {
            // The piece is counted in bytes as writtenFileNameBytes gives them, so the name's
            // encoding matters and its character count does not.
            if (writtenFileNameBytes(piece) > fileNameLimit)
                return longPieceReason.arg(fileNameLimit);
        }
    }
    // The full path of the deepest file is encoded with QFile::encodeName and measured in bytes
    // against pathLimit.
    if (QFile::encodeName(configFilePath(saveFolder, deepestFileRelative(name))).size() > pathLimit)
        return longPathReason.arg(pathLimit);
    return std::nullopt;
}
