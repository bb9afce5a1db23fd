/*
 * Drives guiNameProblem and unquotedListItemProblem through QTest data tables and compares the
 * text each returns with an exact expected reason, so each row fixes both whether a name is
 * refused and which message comes out. refusedNames checks a name and an export encoding against
 * the fixed save folder and expects a given reason, acceptedNames expects no reason at all, and
 * unquotedListItems checks a text alone with no folder or encoding. Both checks hand back an
 * optional message, which reasonOf turns into plain text so an absent problem compares equal to an
 * empty expected reason.
 */
#include "GuiNameCheckTest.h"

#include "io/GuiNameCheck.h"

#include <QStringList>
#include <QTest>

namespace {

// The same save folder goes to every guiNameProblem call below, so the length rows differ only in
// the name passed.
const QString saveFolder = QStringLiteral("/srv/Quillon/");

/// `count` folders of 200 bytes, one inside the other.
QString nestedFolders(int count)
{
    // Joins the pieces with '/' and no slash at either end, so the text is count × 200 + (count −
    // 1) bytes: 19 folders give 3,818 and 21 give 4,220, while zero gives an empty text.
    QStringList pieces;
    for (int i = 0; i < count; ++i)
        pieces << QString(200, u'x');
    return pieces.join(u'/');
}

/// The reason, or an empty text when there is none.
QString reasonOf(const std::optional<QString> &problem)
{
    // An absent optional becomes an empty QString, so a row that expects no problem can give the
    // empty text as its reason.
    return problem.value_or(QString());
}

} // namespace

// The encoding column holds the enum as an int that refusedNames casts back, and the reason column
// is the exact text expected, so rewording a message means changing these rows.
void GuiNameCheckTest::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("reason");

    const int utf8 = int(ExportEncoding::Utf8);
    const int ansi = int(ExportEncoding::Ansi);
    const QString dots = QStringLiteral("各级名称不能是.或..");
    const QString separators = QStringLiteral("不能以\\或/开头或结尾，也不能连用\\或/");
    const QString pieceEnd = QStringLiteral("各级名称不能以.或空格结尾");
    const QString tooLong = QStringLiteral("各级名称过长，文件名最多255字节");

    // Out of the save folder.
    QTest::newRow("up with /") << "../../up" << utf8 << dots;
    QTest::newRow("up with \\") << "..\\..\\up" << utf8 << dots;
    QTest::newRow("up in the middle") << "a\\..\\..\\..\\b" << utf8 << dots;
    QTest::newRow("here") << "a/./b" << utf8 << dots;
    // A leading separator gets the separator message rather than being taken as an absolute path,
    // and trailing or doubled separators, mixed or not, fall under the same rule.
    QTest::newRow("leading /") << "/etc/menu" << utf8 << separators;
    QTest::newRow("leading \\") << "\\menu" << utf8 << separators;
    QTest::newRow("trailing separator") << "menu/" << utf8 << separators;
    QTest::newRow("double separator") << "a//b" << utf8 << separators;
    QTest::newRow("mixed double separator") << "a\\/b" << utf8 << separators;
    // The drive letter is caught because the colon is a refused character, so the message names
    // ":".
    QTest::newRow("drive") << "C:\\menu" << utf8 << QStringLiteral("不能含有字符“:”");

    // Not a file name on Windows.
    for (const char *character : {"*", "?", "\"", "<", ">", "|"}) {
        QTest::addRow("character %s", character)
            << QStringLiteral("a%1b").arg(QLatin1String(character)) << utf8
            << QStringLiteral("不能含有字符“%1”").arg(QLatin1String(character));
    }
    // A colon is refused anywhere in a name here, although unquotedListItemProblem accepts an
    // inner colon that is not followed by a space.
    QTest::newRow("colon and space") << "a: b" << utf8 << QStringLiteral("不能含有字符“:”");
    QTest::newRow("tab") << "a\tb" << utf8 << QStringLiteral("不能含有控制字符U+0009");
    QTest::newRow("line feed") << "a\nb" << utf8 << QStringLiteral("不能含有控制字符U+000A");
    QTest::newRow("zero") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << utf8
                          << QStringLiteral("不能含有控制字符U+0000");
    QTest::newRow("U+001F") << QString(QStringLiteral("a") + QChar(0x1f)) << utf8
                            << QStringLiteral("不能含有控制字符U+001F");
    // A piece made only of spaces has its own message instead of the final-space one.
    QTest::newRow("only spaces") << "   " << utf8 << QStringLiteral("各级名称不能只有空格");
    QTest::newRow("folder of spaces") << "a/  /b" << utf8 << QStringLiteral("各级名称不能只有空格");
    QTest::newRow("final dot") << "menu." << utf8 << pieceEnd;
    QTest::newRow("final space") << "menu " << utf8 << pieceEnd;
    QTest::newRow("folder with a final dot") << "a.\\b" << utf8 << pieceEnd;
    QTest::newRow("folder with a final space") << "a /b" << utf8 << pieceEnd;
    // Only "." and ".." get the dots message, so "..." falls through to the rule on a piece ending
    // in a dot.
    QTest::newRow("three dots") << "..." << utf8 << pieceEnd;
    // Device names match in any case, with an extension after them, as a folder piece and with a
    // superscript digit, and the message quotes the piece as written.
    QTest::newRow("device") << "con" << utf8 << QStringLiteral("各级名称不能是系统保留的“con”");
    QTest::newRow("device with an extension") << "NUL.menu" << utf8
                                              << QStringLiteral("各级名称不能是系统保留的“NUL”");
    QTest::newRow("device as a folder") << "a/Lpt1/b" << utf8 << QStringLiteral("各级名称不能是系统保留的“Lpt1”");
    QTest::newRow("device with a superscript") << "com²" << utf8 << QStringLiteral("各级名称不能是系统保留的“com²”");

    // Would not read back from the GUI file's list.
    for (const char *character : {"-", ",", "[", "]", "{", "}", "#", "&", "!", "%", "@", "`", "'"}) {
        QTest::addRow("leading %s", character)
            << QStringLiteral("%1menu").arg(QLatin1String(character)) << utf8
            << QStringLiteral("不能以“%1”开头").arg(QLatin1String(character));
    }
    // Only the start of the whole name counts, because acceptedNames keeps "a/ b", whose second
    // piece starts with a space.
    QTest::newRow("leading space") << " menu" << utf8 << QStringLiteral("不能以空格开头");
    QTest::newRow("comment") << "a #b" << utf8 << QStringLiteral("空格后不能紧跟#");
    QTest::newRow("comment after a folder") << "a/b #c" << utf8 << QStringLiteral("空格后不能紧跟#");
    // U+0085, U+2028, U+FEFF and an unpaired high surrogate each get a message quoting their code
    // point in four hex digits.
    QTest::newRow("next line") << QString(QStringLiteral("a") + QChar(0x85) + QStringLiteral("b")) << utf8
                               << QStringLiteral("不能含有字符U+0085");
    QTest::newRow("line separator") << QString(QStringLiteral("a") + QChar(0x2028)) << utf8
                                    << QStringLiteral("不能含有字符U+2028");
    QTest::newRow("byte-order mark") << QString(QChar(0xfeff) + QStringLiteral("a")) << utf8
                                     << QStringLiteral("不能含有字符U+FEFF");
    QTest::newRow("lone surrogate") << QString(QStringLiteral("a") + QChar(0xd800)) << utf8
                                    << QStringLiteral("不能含有字符U+D800");

    // The GUI file would list "?" where the folders hold the character.
    QTest::newRow("emoji in ANSI") << "菜单😀" << ansi << QStringLiteral("含ANSI无法保存的字符“😀”，可改用UTF8保存");
    // With no encoding chosen, the check behaves as for ANSI and gives the same message.
    QTest::newRow("emoji, no encoding chosen")
        << "😀" << int(ExportEncoding::NotChosen) << QStringLiteral("含ANSI无法保存的字符“😀”，可改用UTF8保存");

    // Longer than a file name may be, counted in bytes of the file system's encoding.
    QTest::newRow("GUI file of 256 bytes") << QString(252, u'x') << utf8 << tooLong;
    QTest::newRow("GUI file of 256 bytes in Chinese") << QString(84, u'长') << utf8 << tooLong; // 3 bytes each
    // A folder piece gets no such addition, so 256 x's are refused and 255 pass.
    QTest::newRow("folder of 256 bytes") << QString(256, u'x') + QStringLiteral("/a") << utf8 << tooLong;
    // The 21 folders come to 4,220 bytes before the save folder is counted, past the 4095 the
    // message states, while acceptedNames uses 19 folders, which come to 3,818.
    QTest::newRow("path too long") << nestedFolders(21) << utf8 << QStringLiteral("保存路径过长，最多4095字节");
}

// Comparing the exact text means that a name breaking several rules pins down which message is
// reported.
void GuiNameCheckTest::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(int, encoding);
    QFETCH(QString, reason);

    QCOMPARE(reasonOf(guiNameProblem(name, saveFolder, ExportEncoding(encoding))), reason);
}

// Most rows use ANSI to show that these names, Chinese ones included, need no UTF8.
void GuiNameCheckTest::acceptedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("encoding");

    const int utf8 = int(ExportEncoding::Utf8);
    const int ansi = int(ExportEncoding::Ansi);
    QTest::newRow("plain") << "menu" << ansi;
    QTest::newRow("sub-folder with \\") << "a\\b" << ansi;
    QTest::newRow("sub-folder with /") << "a/b" << ansi;
    QTest::newRow("Chinese in ANSI") << "主菜单\\商店" << ansi;
    QTest::newRow("inner spaces") << "主 菜单/my menu" << ansi;
    QTest::newRow("dots inside and in front") << ".a.b/c.d" << ansi;
    QTest::newRow("indicators inside") << "a-b#c,d[e]{f}&g!h%i@j`k'l" << ansi;
    QTest::newRow("folder starting with a space") << "a/ b" << ansi;
    // Device names are refused only as a whole piece, and console, comma and lpt10 merely begin
    // with one.
    QTest::newRow("device name inside a word") << "console/comma/lpt10" << ansi;
    // The same emoji that ANSI refuses passes under UTF8.
    QTest::newRow("emoji in UTF8") << "菜单😀" << utf8;
    QTest::newRow("GUI file of 255 bytes") << QString(251, u'x') << utf8;
    QTest::newRow("GUI file of 253 bytes in Chinese") << QString(83, u'长') << utf8;
    QTest::newRow("folder of 255 bytes") << QString(255, u'x') + QStringLiteral("/a") << utf8;
    QTest::newRow("long but possible path") << nestedFolders(19) << utf8;
}

// The row passes when guiNameProblem gives either no problem or an empty message, since reasonOf
// maps both to an empty text.
void GuiNameCheckTest::acceptedNames()
{
    QFETCH(QString, name);
    QFETCH(int, encoding);

    QCOMPARE(reasonOf(guiNameProblem(name, saveFolder, ExportEncoding(encoding))), QString());
}

// Covers characters that guiNameProblem refuses before this rule is reached, such as ':' and '?',
// by checking them in the text alone.
void GuiNameCheckTest::unquotedListItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // empty: reads back unchanged

    QTest::newRow("reference") << "menu/1_42" << "";
    QTest::newRow("inner colon") << "a:b/1_42" << "";
    QTest::newRow("colon before a separator") << "a:/1_42" << "";
    QTest::newRow("inner hash") << "a#b" << "";
    QTest::newRow("inner indicators") << "a-[b]{c},d" << "";
    // A tab after a colon counts as a space, and a leading tab likewise gets the leading-space
    // message.
    QTest::newRow("colon and space") << "a: b" << "冒号后不能紧跟空格";
    QTest::newRow("colon and tab") << "a:\tb" << "冒号后不能紧跟空格";
    QTest::newRow("final colon") << "menu:" << "不能以冒号结尾";
    QTest::newRow("leading colon") << ":menu" << "不能以“:”开头";
    QTest::newRow("leading question mark") << "?menu" << "不能以“?”开头";
    QTest::newRow("leading star") << "*menu" << "不能以“*”开头";
    QTest::newRow("leading bar") << "|menu" << "不能以“|”开头";
    QTest::newRow("leading greater-than") << ">menu" << "不能以“>”开头";
    QTest::newRow("leading double quote") << "\"menu" << "不能以“\"”开头";
    QTest::newRow("space and hash") << "a #b" << "空格后不能紧跟#";
    QTest::newRow("trailing space") << "menu " << "不能以空格结尾";
    QTest::newRow("leading tab") << "\tmenu" << "不能以空格开头";
    // A carriage return gets the control-character message, while DEL and the noncharacter U+FFFE
    // get the plain character one.
    QTest::newRow("carriage return") << "a\rb" << "不能含有控制字符U+000D";
    // The literal is split after \x7f because the hex escape would otherwise swallow the following
    // b as one more hex digit.
    QTest::newRow("delete") << "a\x7f" "b" << "不能含有字符U+007F";
    QTest::newRow("paragraph separator") << QString(QStringLiteral("a") + QChar(0x2029)) << "不能含有字符U+2029";
    QTest::newRow("noncharacter") << QString(QStringLiteral("a") + QChar(0xfffe)) << "不能含有字符U+FFFE";
    // A surrogate pair that forms a whole character is accepted, unlike the lone surrogate refused
    // in refusedNames.
    QTest::newRow("astral character") << "a😀b" << "";
}

void GuiNameCheckTest::unquotedListItems()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);

    QCOMPARE(reasonOf(unquotedListItemProblem(text)), reason);
}
