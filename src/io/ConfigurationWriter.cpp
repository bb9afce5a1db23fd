/*
 * Writes a composition's components, texts and their hover texts as YAML files below the save
 * folder, then the GUI file that lists them, all staged in one ConfigFileBatch that is committed
 * at the end. write resets the per-save state, reserves the files the open could not read, and
 * walks the components and then the texts. Each element goes through writeElement: placeFile
 * chooses its hover and base files, reusing a recorded reference in overwrite mode or recording a
 * fresh one in the bag, and writeFile stages them. writeFile refuses folders that resolve outside
 * the save root and encodes through bytesFor, which splices into kept files where it can.
 * finishGui writes the GUI file, and replaceTheOldFiles then commits the batch and rolls back the
 * kept records of files that failed.
 */
#include "ConfigurationWriter.h"

#include "ConfigFile.h"
#include "EventPause.h"
#include "OpenedSetFiles.h"
#include "Prompts.h"
#include "RegularFile.h"
#include "ResolvedPath.h"
#include "SaveReferences.h"
#include "SplicedFile.h"
#include "document/HoverCodes.h"
#include "document/Random.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace {

const QString guiHeadReport = QStringLiteral("生成GUI基础配置...");
const QString saveModeTitle = QStringLiteral("小问题╮(￣▽￣\")╭");
const QString saveModeQuestion =
    QStringLiteral("您使用了外部配置，或已保存过一次，点击确定覆盖原有配置，点击取消创建新配置");
const QString overwriteReport = QStringLiteral("覆盖原有配置");
const QString newSetReport = QStringLiteral("创建新配置");
const QString beginReport = QStringLiteral("开始保存第%1个%2(ID:%3)");
const QString buttonIdReport = QStringLiteral("设置按钮ID：%1");
const QString baseReport = QStringLiteral("生成%1基础配置");
const QString hoverAnnouncement = QStringLiteral("生成%1悬浮文字");
const QString reusedFileReport = QStringLiteral("写出文本配置文件：");
const QString hoverFileReport = QStringLiteral("写出文本悬浮文字：");
const QString savedReport = QStringLiteral("第%1个%2保存正常");
const QString componentsDoneReport = QStringLiteral("组件保存完毕");
const QString guiPathsReport = QStringLiteral("开始生成GUI配置路径");
const QString guiFolderReport = QStringLiteral("创建目录：gui");
const QString guiSectionReport = QStringLiteral("写出GUI配置：%1");
const QString guiFileReport = QStringLiteral("写出GUI文件：");
const QString guiSavedReport = QStringLiteral("GUI保存正常");
const QString allSavedReport = QStringLiteral("已全部保存完毕");
const QString incompleteReport = QStringLiteral("保存未完成:%1个文件写出失败");
const QString summaryReport = QStringLiteral("共生成%1个组件，成功%2个，失败%3个");
const QString writeFailedReport = QStringLiteral("写出失败：%1");
const QString linkedOutsideReport = QStringLiteral("写出失败：%1 所在的目录经链接指向保存目录之外，已拒绝");
const QString keptUnreadReport = QStringLiteral("保留原样（打开时未读入）：%1");
const QString leftOutUnreadReport = QStringLiteral("未列入新配置（打开时未读入，未复制）：%1");
const QString notKeptReport = QStringLiteral("%1 无法逐值保留原样，已按编辑器的格式整份写出");
const QString otherEncodingReport = QStringLiteral("%1 按所选编码整份转写，其余内容不变");
const QString unencodableReport = QStringLiteral("%1 含ANSI无法保存的字符“%2”，已写为?，可改用UTF8保存");

const QString guiFolder = QStringLiteral("gui");
const QString fileSuffix = QStringLiteral(".yml");
// Upper bound for the random part of a file stem; deepestFileRelative also uses it as the widest
// stem number.
constexpr int highestStemNumber = 9999;
// The two halves of a button id: 3 or 4 digits, then 5 to 7.
constexpr int lowestIdHead = 100;
constexpr int highestIdHead = 1000;
constexpr int lowestIdTail = 10086;
constexpr int highestIdTail = 1008611;

bool writesGbk(ExportEncoding encoding)
{
    // Every encoding other than UTF-8 counts as GBK in the kept-file records and in the encoding
    // comparison in bytesFor.
    return encoding != ExportEncoding::Utf8;
}

QString number(int value)
{
    return QString::number(value);
}

/// The file a reference names in a kind's folder, as the reports name it.
QString referencedRelative(const QString &folder, const QString &reference)
{
    // Example: folder button with reference main/1_42 gives button\main\1_42.yml.
    return folder + u'\\' + QString(reference).replace(u'/', u'\\') + fileSuffix;
}

// Cleaned absolute paths are compared first, so two spellings of a path that does not exist yet
// still match. Canonical paths resolve links but are empty for missing files, so two missing files
// never match through them.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    const QString canonical = first.canonicalFilePath();
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

const QString &listFolder(SetList which)
{
    // Indexed by the SetList value, in the same Buttons, Images, Texts order that guiFileText and
    // finishGui use.
    static const QString folders[] = {QStringLiteral("button"), QStringLiteral("image"), QStringLiteral("text")};
    return folders[int(which)];
}

const QString &listHeading(SetList which)
{
    // The headings differ from the folders: buttons is plural, while image and text are not.
    static const QString headings[] = {QStringLiteral("buttons"), QStringLiteral("image"), QStringLiteral("text")};
    return headings[int(which)];
}

} // namespace

// A text element gets a text file, a component of type bt gets a button file, and any other
// component gets an image file. buttonId is read only for buttons.
QString baseFileText(const Composition &composition, ElementRef element, const QString &buttonId)
{
    if (!element.isComponent()) {
        const TextRecord &record = composition.text(element.index);
        return ConfigText::textFile(record.bag, record.caption);
    }
    const ComponentRecord &record = composition.component(element.index);
    if (bagGet(record.bag, u"type") == u"bt")
        return ConfigText::buttonFile(record.bag, buttonId, record.rect.size());
    return ConfigText::imageFile(record.bag, record.rect.size());
}

QString hoverTextToWrite(const AttributeBag &bag)
{
    const QString hoverText = bagGet(bag, u"hovertext");
    // When the bag's sign key holds HoverCodes::ampersand, the text goes through toAmpersands. An
    // empty result means writeElement writes no hover file.
    return bagGet(bag, HoverCodes::signKey) == HoverCodes::ampersand ? HoverCodes::toAmpersands(hoverText) : hoverText;
}

QString guiFileText(const QString &guiHead, const std::array<QStringList, 3> &lists)
{
    QString text = guiHead;
    // Sections follow the Buttons, Images, Texts order; an empty list leaves out its heading as
    // well.
    for (SetList which : {SetList::Buttons, SetList::Images, SetList::Texts}) {
        const QStringList &references = lists.at(std::size_t(which));
        if (!references.isEmpty())
            text += ConfigText::guiSection(listHeading(which), references);
    }
    // Every backslash becomes a slash, including any in the head.
    return text.replace(u'\\', u'/');
}

QString configFilePath(const QString &saveFolder, const QString &relative)
{
    // References keep "\" on every system; Qt takes "/" everywhere.
    return saveFolder + QString(relative).replace(u'\\', u'/');
}

QString guiFileRelative(const QString &guiName)
{
    return guiFolder + u'\\' + guiName + fileSuffix;
}

QString deepestFileRelative(const QString &guiName)
{
    // Ordinals count elements; a stem never outgrows the largest int.
    const QString longestStem = number(std::numeric_limits<int>::max()) + u'_' + number(highestStemNumber);
    return QStringLiteral("text\\hovertext\\") + guiName + QStringLiteral("\\button\\") + longestStem + fileSuffix;
}

struct ConfigurationWriter::Kind
{
    /// The folder below the save folder, also the kind word of hover text paths.
    QString folder;
    /// The kind as the reports name it.
    QString word;
    QString newFileReport;
    // Member pointer to the writer's list that collects this kind's identity and reference entries
    // for the GUI file.
    QList<UnreadReferences::Entry> ConfigurationWriter::*list;
    /// Buttons and images report building their files; texts do not.
    bool reportsBuilding;
};

struct ConfigurationWriter::FileSlot
{
    /// The bag key that records the reference.
    QStringView key;
    /// The folder a recorded reference is relative to.
    QString folder;
    QString freshReference;
    QString freshRelative;
    QString newReport;
    QString reusedReport;
};

// The relative path the file is written to, and the reference the bag and the GUI list record for
// it.
struct ConfigurationWriter::Placement
{
    QString relative;
    QString reference;
};

ConfigurationWriter::ConfigurationWriter(Composition &composition, Prompts &prompts, Random &random,
                                         Report report, int pauseMilliseconds, PauseFunction pauseFunction)
    : m_composition(composition),
      m_prompts(prompts),
      m_random(random),
      m_report(std::move(report)),
      m_pauseMilliseconds(pauseMilliseconds),
      m_pause(pauseFunction ? std::move(pauseFunction) : letEventsRunEachFrame())
{
}

QString ConfigurationWriter::completionMessage(const WriteOutcome &outcome)
{
    return outcome.failedFiles == 0 ? allSavedReport : incompleteReport.arg(outcome.failedFiles);
}

WriteOutcome ConfigurationWriter::write(const SaveTarget &target, const GuiSettingsTexts &gui)
{
    // Every member is reset so that one writer can save again. m_target is set first because
    // pathOf, and so takeUnreadFiles, depend on it.
    m_target = target;
    m_saveRoot.emplace(target.saveFolder);
    m_foldersInside.clear();
    // A fresh batch for this save; replaceTheOldFiles commits it and drops it.
    m_files.emplace();
    // A copy of the kept files as they stood before the save, so that a failed replacement can
    // restore its record.
    m_keptAtStart = m_composition.keptFiles();
    m_writtenFiles.clear();
    m_failedComponents.clear();
    m_mode = SaveMode::Undecided;
    m_buttons = 0;
    m_images = 0;
    m_buttonList.clear();
    m_imageList.clear();
    m_textList.clear();
    m_outcome = {};
    takeUnreadFiles();

    const QString guiHead = ConfigText::guiHead(gui);
    m_report(guiHeadReport);
    // The counts are read anew each time: the user may delete elements while events run.
    for (int index = 1; index <= m_composition.componentCount(); ++index) {
        pause();
        // A component missing at this index ends the component pass.
        if (!m_composition.hasComponent(index))
            break;
        // The random part is drawn before the type check, so a component that writeComponent skips
        // still uses up a draw.
        const QString random = number(m_random.between(0, highestStemNumber));
        askSaveMode(m_composition.component(index).bag);
        writeComponent(index, random);
    }
    for (int id = 1; id <= m_composition.textCount(); ++id) {
        pause();
        // If texts were deleted during the pause, an id past the new count ends the pass.
        if (id > m_composition.textCount())
            break;
        askSaveMode(m_composition.text(id).bag);
        writeText(id);
    }
    finishGui(guiHead);

    const WriteOutcome outcome = m_outcome;
    // Example: 5 components with 1 failed are reported as 5, 4 and 1.
    const int saved = outcome.components - outcome.failedComponents;
    m_report(summaryReport.arg(outcome.components).arg(saved).arg(outcome.failedComponents));
    return outcome;
}

void ConfigurationWriter::askSaveMode(const AttributeBag &bag)
{
    // The question is asked at most once per save: at the first element whose src is not empty. If
    // no element has one, the mode stays Undecided and placeFile always takes fresh names.
    if (m_mode != SaveMode::Undecided || bagGet(bag, u"src").isEmpty())
        return;
    const bool overwrite = m_prompts.showMessage(saveModeTitle, saveModeQuestion, Prompts::Buttons::OkCancel)
                           == Prompts::Answer::Ok;
    m_mode = overwrite ? SaveMode::Overwrite : SaveMode::New;
    m_report(overwrite ? overwriteReport : newSetReport);
}

void ConfigurationWriter::writeComponent(int index, const QString &random)
{
    static const Kind button{QStringLiteral("button"), QStringLiteral("按钮"),
                             QStringLiteral("写出按钮配置文件："), &ConfigurationWriter::m_buttonList, true};
    static const Kind image{QStringLiteral("image"), QStringLiteral("图片"),
                            QStringLiteral("写出图片配置文件："), &ConfigurationWriter::m_imageList, true};

    const ComponentRecord &record = m_composition.component(index);
    const QString type = bagGet(record.bag, u"type");
    const bool isButton = type == u"bt";
    if (!isButton && type != u"img")
        return;
    const Kind &kind = isButton ? button : image;
    // Buttons and images are numbered separately; this ordinal also starts the file stem.
    const QString ordinal = number(isButton ? ++m_buttons : ++m_images);
    m_report(beginReport.arg(ordinal, kind.word, number(index)));
    QString id;
    if (isButton) {
        m_report(buttonIdReport.arg(ordinal));
        // Two statements: the order of the draws must not be left to the compiler.
        const int idHead = m_random.between(lowestIdHead, highestIdHead);
        const int idTail = m_random.between(lowestIdTail, highestIdTail);
        // The halves are joined as decimal digits, for example 123 and 45678 give 12345678.
        id = number(idHead) + number(idTail);
    }
    const QString text = baseFileText(m_composition, ElementRef::component(index), id);
    m_report(baseReport.arg(kind.word));
    writeElement(ElementRef::component(index), kind, ordinal, ordinal, random, text);
}

void ConfigurationWriter::writeText(int id)
{
    static const Kind textKind{QStringLiteral("text"), QStringLiteral("文本"),
                               QStringLiteral("写出文本配置文件："), &ConfigurationWriter::m_textList, false};

    const TextRecord &record = m_composition.text(id);
    // A text's ordinal is its id, but its base file stem takes the bag's id instead.
    const QString ordinal = number(id);
    m_report(beginReport.arg(ordinal, textKind.word, ordinal));
    const QString text = baseFileText(m_composition, ElementRef::text(id), {});
    const QString random = number(m_random.between(0, highestStemNumber));
    writeElement(ElementRef::text(id), textKind, ordinal, bagGet(record.bag, u"id"), random, text);
}

void ConfigurationWriter::writeElement(ElementRef element, const Kind &kind, const QString &ordinal,
                                       const QString &stemOrdinal, const QString &random, QString text)
{
    // Elements are numbered from 1 in the order they are written; the GUI file passes 0, which
    // countFailedComponent ignores.
    const int component = ++m_outcome.components;
    bool written = true;
    const AttributeBag &bag = m_composition.elementBag(element);
    const QString hoverText = hoverTextToWrite(bag);
    if (!hoverText.isEmpty()) {
        if (kind.reportsBuilding)
            m_report(hoverAnnouncement.arg(kind.word));
        // The hover stem uses the ordinal, even for texts.
        const QString stem = ordinal + u'_' + random;
        const QString guiName = m_target.guiName;
        const FileSlot slot{u"src_hovertext",
                            QStringLiteral("text"),
                            QStringLiteral("hovertext/") + guiName + u'/' + kind.folder + u'/' + stem,
                            QStringLiteral("text\\hovertext\\") + guiName + u'\\' + kind.folder + u'\\' + stem
                                + fileSuffix,
                            hoverFileReport,
                            hoverFileReport};
        const Placement placed = placeFile(element, slot);
        written = writeFile(placed.relative, ConfigText::hoverTextFile(hoverText), component);
        // The base file ends with a reference to the hover file, so the hover file must be placed
        // before the base text is finished.
        text += ConfigText::hoverReference(placed.reference);
    }

    const QString stem = stemOrdinal + u'_' + random;
    const FileSlot slot{u"src",
                        kind.folder,
                        m_target.guiName + u'/' + stem,
                        kind.folder + u'\\' + m_target.guiName + u'\\' + stem + fileSuffix,
                        kind.newFileReport,
                        reusedFileReport};
    const Placement placed = placeFile(element, slot);
    // An element with no hover text of its own may still carry an unread hover reference from the
    // opened set.
    if (hoverText.isEmpty())
        text += unreadHoverReference(element, placed.relative);
    const quint64 identity = element.isComponent() ? m_composition.component(element.index).identity
                                                   : m_composition.text(element.index).identity;
    (this->*kind.list).append({identity, placed.reference});
    // writeFile runs before the &&, so the base file is written even when the hover file failed.
    written = writeFile(placed.relative, text, component) && written;

    if (written)
        m_report(savedReport.arg(ordinal, kind.word));
    else
        countFailedComponent(component);
}

void ConfigurationWriter::countFailedComponent(int component)
{
    // A component is counted at most once, though its hover file, its base file and its commit can
    // each fail.
    if (component > 0 && !m_failedComponents.contains(component)) {
        m_failedComponents.insert(component);
        ++m_outcome.failedComponents;
    }
}

ConfigurationWriter::Placement ConfigurationWriter::placeFile(ElementRef element, const FileSlot &slot)
{
    // Copied because setElementBag below replaces the bag.
    const AttributeBag bag = m_composition.elementBag(element);
    const QString recorded = bagGet(bag, slot.key);
    // A reference from an opened, hand-edited set never leads a write out of the folder.
    if (m_mode == SaveMode::Overwrite && staysInsideTheSaveFolder(recorded)) {
        const QString relative = slot.folder + u'\\' + recorded + fileSuffix;
        const QString path = pathOf(relative);
        // A copied component still names its original's file; that one is already taken.
        if (!m_writtenFiles.contains(path) && !m_unreadFiles.contains(path)
            && checkRegularFile(path, std::numeric_limits<qint64>::max()) == FileCheck::Regular) {
            m_report(slot.reusedReport + relative);
            return {relative, recorded};
        }
    }
    QString reference = slot.freshReference;
    QString relative = slot.freshRelative;
    // A new file never takes the place of one the open could not read.
    for (int n = 2; m_unreadFiles.contains(pathOf(relative)); ++n) {
        reference = slot.freshReference + u'_' + number(n);
        relative = referencedRelative(slot.folder, reference);
    }
    // The fresh reference is stored in the element's bag, so a later overwrite save finds and
    // reuses it.
    m_composition.setElementBag(element, bagSet(bag, slot.key, reference));
    m_report(slot.newReport + relative);
    return {relative, reference};
}

void ConfigurationWriter::takeUnreadFiles()
{
    m_unreadFiles.clear();
    const UnreadReferences &unread = m_composition.unreadReferences();
    // Unread files are kept only when this save writes the same GUI file the open read them from.
    m_keepsUnread = !unread.guiFile.isEmpty() && sameFile(pathOf(guiFileRelative(m_target.guiName)), unread.guiFile);
    QStringList listedFiles;
    for (SetList which : {SetList::Buttons, SetList::Images, SetList::Texts}) {
        for (const QString &reference : unread.unreadIn(which))
            listedFiles << referencedRelative(listFolder(which), reference);
    }
    listedFiles.removeDuplicates();
    for (const QString &relative : listedFiles)
        m_report((m_keepsUnread ? keptUnreadReport : leftOutUnreadReport).arg(relative));
    // Reserved whatever the save: only a save into the opened folder can meet them.
    for (const QString &relative : listedFiles)
        m_unreadFiles.insert(pathOf(relative));
    for (const UnreadReferences::HoverFile &hover : unread.hoverFiles)
        m_unreadFiles.insert(pathOf(referencedRelative(QStringLiteral("text"), hover.reference)));
}

QStringList ConfigurationWriter::listed(SetList which, const QList<UnreadReferences::Entry> &written) const
{
    if (m_keepsUnread)
        return withUnreadReferences(m_composition.unreadReferences().list(which), written);
    QStringList references;
    for (const UnreadReferences::Entry &entry : written)
        references << entry.reference;
    return references;
}

QString ConfigurationWriter::unreadHoverReference(ElementRef element, const QString &relative)
{
    const quint64 identity = element.isComponent() ? m_composition.component(element.index).identity
                                                   : m_composition.text(element.index).identity;
    // value gives an empty HoverFile when the identity has no unread hover reference.
    const UnreadReferences::HoverFile hover = m_composition.unreadReferences().hoverFiles.value(identity);
    if (hover.reference.isEmpty())
        return {};
    // Kept by the file that named it; a file elsewhere does not take it along.
    const bool kept = sameFile(pathOf(relative), hover.holder);
    m_report((kept ? keptUnreadReport : leftOutUnreadReport)
                 .arg(referencedRelative(QStringLiteral("text"), hover.reference)));
    // The reference survives only when the base file is the one that named it.
    return kept ? ConfigText::hoverReference(hover.reference) : QString();
}

bool ConfigurationWriter::writeFile(const QString &relative, const QString &text, int component)
{
    const QString path = pathOf(relative);
    // A link in the file's own place is replaced by the file; a linked folder on the way
    // would carry the write wherever it leads.
    if (!folderResolvesInside(QFileInfo(path).path())) {
        m_report(linkedOutsideReport.arg(relative));
        ++m_outcome.failedFiles;
        return false;
    }
    const EncodedText encoded = bytesFor(relative, text);
    if (!m_files->write(path, encoded.bytes)) {
        m_report(writeFailedReport.arg(relative));
        ++m_outcome.failedFiles;
        return false;
    }
    // Recorded only once the bytes are staged; placeFile then no longer reuses this path in the
    // same save.
    m_writtenFiles.insert(path, {relative, component});
    // The record is kept even when characters could not be encoded. Such a file is still staged,
    // but it counts as failed.
    m_composition.keepFile(keptFileKey(path), {encoded.bytes, writesGbk(m_target.encoding), text});
    if (!encoded.unencodable.isEmpty()) {
        m_report(unencodableReport.arg(relative, encoded.unencodable));
        ++m_outcome.failedFiles;
        return false;
    }
    return true;
}

EncodedText ConfigurationWriter::bytesFor(const QString &relative, const QString &text)
{
    const KeptFiles &kept = m_composition.keptFiles();
    const auto file = kept.files.constFind(keptFileKey(pathOf(relative)));
    // With no kept record for the path, the text is encoded whole.
    if (file == kept.files.cend())
        return encodeConfigText(text, m_target.encoding);
    const TextEncoding encoding = file->gbk ? TextEncoding::Gbk : TextEncoding::Utf8;
    const DecodedText decoded = decodeText(file->bytes, encoding);
    // A file as the writer wrote it is written as the writer writes it now.
    const bool writersOwn = decoded.strays.isEmpty() && decoded.text == file->rendered
                            && !file->bytes.startsWith("\xEF\xBB\xBF");
    if (writersOwn)
        return encodeConfigText(text, m_target.encoding);
    // The new text is spliced into the old bytes. If that is not possible, the whole file is
    // written in the editor's format.
    const std::optional<SplicedFile> spliced = splicedFile(file->bytes, encoding, file->rendered, text);
    if (!spliced) {
        m_report(notKeptReport.arg(relative));
        return encodeConfigText(text, m_target.encoding);
    }
    if (file->gbk == writesGbk(m_target.encoding))
        return {spliced->bytes, spliced->unencodable};
    // Saved in the other encoding: the same text, every byte of it new.
    m_report(otherEncodingReport.arg(relative));
    // Spliced in the old encoding, then decoded and encoded whole in the chosen one.
    return encodeConfigText(decodeText(spliced->bytes, encoding).text, m_target.encoding);
}

void ConfigurationWriter::finishGui(const QString &guiHead)
{
    m_report(componentsDoneReport);
    m_report(guiPathsReport);
    const QString folder = pathOf(guiFolder);
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(folder); // a failure shows when the GUI file is written
        m_report(guiFolderReport);
    }
    // Built only after every element is placed, so each list holds the references of this save.
    const std::array<QStringList, 3> lists{listed(SetList::Buttons, m_buttonList),
                                           listed(SetList::Images, m_imageList),
                                           listed(SetList::Texts, m_textList)};
    for (SetList which : {SetList::Buttons, SetList::Images, SetList::Texts}) {
        if (!lists.at(std::size_t(which)).isEmpty())
            m_report(guiSectionReport.arg(listHeading(which)));
    }
    const QString text = guiFileText(guiHead, lists);

    pause();
    const QString relative = guiFileRelative(m_target.guiName);
    m_report(guiFileReport + relative);
    // Component 0: a failed GUI file counts as a failed file, not as a failed component.
    if (writeFile(relative, text, 0))
        m_report(guiSavedReport);
    // The commit comes after the GUI file is staged, so every file of the save is replaced
    // together.
    replaceTheOldFiles();
    m_report(completionMessage(m_outcome));
}

void ConfigurationWriter::replaceTheOldFiles()
{
    // The paths come back as given to write, which are the pathOf paths used as keys of
    // m_writtenFiles.
    const QStringList failed = m_files->commit(m_target.saveFolder);
    m_files.reset();
    for (const QString &path : failed) {
        // For an unknown path, value gives an empty relative path and component 0.
        const WrittenFile written = m_writtenFiles.value(path);
        m_report(writeFailedReport.arg(written.relative));
        ++m_outcome.failedFiles;
        countFailedComponent(written.component);
        // The next save splices into what is on the disk: the old file.
        const QString key = keptFileKey(path);
        // The record from the start of the save is restored, or the record is dropped if there was
        // none before.
        const auto old = m_keptAtStart.files.constFind(key);
        if (old == m_keptAtStart.files.cend())
            m_composition.forgetFile(key);
        else
            m_composition.keepFile(key, *old);
    }
}

bool ConfigurationWriter::folderResolvesInside(const QString &folder)
{
    // A save writes thousands of files into a handful of folders.
    auto known = m_foldersInside.constFind(folder);
    if (known == m_foldersInside.cend())
        known = m_foldersInside.insert(folder, m_saveRoot->holds(folder));
    return *known;
}

QString ConfigurationWriter::pathOf(const QString &relative) const
{
    return configFilePath(m_target.saveFolder, relative);
}

void ConfigurationWriter::pause()
{
    m_pause(m_pauseMilliseconds);
}
