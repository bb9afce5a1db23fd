/*
 * A top-level window that plays the document's menu, with a scale bar, a scrollable PlayView and a
 * result bar. The view is fed by playMenuOf for the document, or by readPlayedGui for another GUI
 * file after a jump. m_shownGuiFile tells which one is shown, and showState keeps the title, the
 * label and the back button in line with it. Composition signals start a zero-interval single-shot
 * timer, and refreshDocument redraws only while the document itself is shown. A click becomes a
 * ClickOutcome that either closes the window, jumps, or only describes itself in the bar.
 */
#include "PlayWindow.h"

#include "PlayedGui.h"
#include "document/Composition.h"
#include "io/SavedSetReader.h"
#include "edits/ClickOutcome.h"
#include "canvas/PlayView.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString titleText = QStringLiteral("试玩 - %1");
const QString documentName = QStringLiteral("当前文档");
const QString shownMessage = QStringLiteral("正在试玩：%1");
const QString scaleLabel = QStringLiteral("游戏界面缩放：");
const QString backText = QStringLiteral("返回");
const QString backToolTip = QStringLiteral("回到当前文档（F5）");
const QString hintMessage = QStringLiteral("指针移到按钮上可看悬浮效果，点击按钮显示点击后会发生什么；Esc 结束试玩");
const QString closedLogMessage = QStringLiteral("试玩：%1");
constexpr int defaultScale = 2;
constexpr int scales[] = {1, 2, 3};
} // namespace

PlayWindow::PlayWindow(const Composition &composition, std::function<QString()> texturesRoot,
                       std::function<QString()> documentGuiFile, const MenuLook &look, Log log, QWidget *owner)
    : QWidget(owner, Qt::Window),
      m_composition(composition),
      m_texturesRoot(std::move(texturesRoot)),
      m_documentGuiFile(std::move(documentGuiFile)),
      m_log(std::move(log)),
      m_view(new PlayView(look, this)),
      m_bar(new QLabel(this)),
      m_refresh(new QTimer(this))
{
    setObjectName(QStringLiteral("窗口_试玩"));

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("滚动框_试玩"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_view);

    m_bar->setObjectName(QStringLiteral("标签_试玩结果"));
    // The result text can be selected with the mouse, so a reported command can be copied.
    m_bar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Many commands wrap rather than widen the window.
    m_bar->setWordWrap(true);
    m_bar->setMargin(6);
    m_bar->setFrameShape(QFrame::StyledPanel);
    m_bar->setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopBar());
    // Stretch factor 1 gives the scroll area all the spare height; the top bar and the result bar
    // keep their natural heights.
    layout->addWidget(scroll, 1);
    layout->addWidget(m_bar);

    connect(m_view, &PlayView::buttonClicked, this, &PlayWindow::clicked);
    // Escape goes through QWidget::close, the same path as the window's close button.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    // Edits come in bursts (a drag, an undo of many); one redraw at the next turn serves them all.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, this, &PlayWindow::refreshDocument);
    // A hidden window is brought up to date when it is shown again.
    const auto follow = [this] {
        if (isVisible())
            m_refresh->start();
    };
    // Each of these thirteen signals feeds the same lambda; starting a timer that is already
    // running only postpones the one pending refresh.
    const Composition *document = &m_composition;
    connect(document, &Composition::componentAdded, this, follow);
    connect(document, &Composition::componentRectChanged, this, follow);
    connect(document, &Composition::componentBagChanged, this, follow);
    connect(document, &Composition::componentPictureChanged, this, follow);
    connect(document, &Composition::componentRemoved, this, follow);
    connect(document, &Composition::componentMoved, this, follow);
    connect(document, &Composition::textAdded, this, follow);
    connect(document, &Composition::textRectChanged, this, follow);
    connect(document, &Composition::textBagChanged, this, follow);
    connect(document, &Composition::textCaptionChanged, this, follow);
    connect(document, &Composition::textRemoved, this, follow);
    connect(document, &Composition::backgroundChanged, this, follow);
    connect(document, &Composition::elementFlagsChanged, this, follow);
}

QWidget *PlayWindow::buildTopBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("工具栏_试玩"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    row->addWidget(new QLabel(scaleLabel, bar));
    // Each button's id in the group is its scale, so idClicked hands 1, 2 or 3 straight to
    // setPixelsPerUnit.
    m_scales = new QButtonGroup(this);
    for (int scale : scales) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("按钮_试玩缩放%1").arg(scale));
        button->setText(QStringLiteral("%1×").arg(scale));
        button->setToolTip(QStringLiteral("每单位%1像素，如同游戏的界面尺寸%1").arg(scale));
        button->setCheckable(true);
        button->setAutoRaise(true);
        m_scales->addButton(button, scale);
        row->addWidget(button);
    }
    // defaultScale has to be one of the scales, or button() gives null here. Checking the button
    // in code emits no idClicked, so this only marks the button and does not set the view's scale.
    m_scales->button(defaultScale)->setChecked(true);
    connect(m_scales, &QButtonGroup::idClicked, m_view, &PlayView::setPixelsPerUnit);
    row->addSpacing(16);
    m_back = new QToolButton(bar);
    m_back->setObjectName(QStringLiteral("按钮_试玩返回"));
    m_back->setText(backText);
    m_back->setToolTip(backToolTip);
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->setAutoRaise(true);
    // Back goes through showDocument, which clears m_shownGuiFile, so showState disables the
    // button again.
    connect(m_back, &QToolButton::clicked, this, &PlayWindow::showDocument);
    row->addWidget(m_back);
    row->addStretch();
    m_shown = new QLabel(bar);
    m_shown->setObjectName(QStringLiteral("标签_试玩内容"));
    row->addWidget(m_shown);
    return bar;
}

void PlayWindow::present()
{
    // showDocument runs first, so a window left on a jumped-to GUI always reopens on the document.
    showDocument();
    // Sized for the menu when first shown; later the size the user left it at.
    if (!testAttribute(Qt::WA_Resized)) {
        // Sized against the owner's screen, or the primary one when there is no owner. For
        // example, a 1920×1040 available area caps the size at 1728×936, and the size is never
        // below 480×360.
        const QRect screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
                                 ->availableGeometry();
        resize(sizeHint().boundedTo(screen.size() * 9 / 10).expandedTo(QSize(480, 360)));
    }
    show();
    raise();
    activateWindow();
}

QString PlayWindow::barText() const
{
    return m_bar->text();
}

void PlayWindow::showDocument()
{
    // Clearing the jump target marks the document as shown for refreshDocument and showState.
    m_shownGuiFile.clear();
    // Textures may have changed on the disk since the last showing.
    m_view->forgetHoverPictures();
    m_view->setMenu(playMenuOf(m_composition, m_texturesRoot()));
    m_bar->setText(hintMessage);
    showState();
}

void PlayWindow::refreshDocument()
{
    // Refreshes are skipped while the window is hidden or a jumped-to GUI is shown, so edits never
    // replace that GUI.
    if (isVisible() && m_shownGuiFile.isEmpty())
        m_view->setMenu(playMenuOf(m_composition, m_texturesRoot()));
}

void PlayWindow::clicked(const AttributeBag &bag)
{
    const ClickOutcome outcome = clickOutcomeOf(bag);
    const QString name = bagGet(bag, u"name");
    if (outcome.closesMenu) {
        // The bar goes with the window; the log keeps what the click ran.
        m_log(closedLogMessage.arg(clickOutcomeText(name, outcome, false)));
        close();
        return;
    }
    const QString document = documentGuiFile();
    // A jump needs both a target in the outcome and a known document file; a document never opened
    // or saved has no folder to look in, so it never jumps.
    const QString target = outcome.targetGui.isEmpty() || document.isEmpty()
                               ? QString()
                               : jumpTargetFile(quillonFolderOf(document), outcome.targetGui);
    if (!target.isEmpty()) {
        // The document's own GUI shows as it is now, unsaved edits and all.
        if (QDir::cleanPath(target) == document)
            showDocument();
        else
            jump(target);
    }
    // The last argument is true only when the target resolved to an existing file, whether that
    // file was the document or another GUI.
    m_bar->setText(clickOutcomeText(name, outcome, !target.isEmpty()));
}

void PlayWindow::jump(const QString &guiFile)
{
    // Setting the path before setMenu means a refresh still pending finds it non-empty and leaves
    // the jumped-to GUI alone.
    m_shownGuiFile = guiFile;
    // The jumped-to GUI is read from disk, so it shows its saved state.
    m_view->setMenu(readPlayedGui(quillonFolderOf(guiFile), guiFile, m_texturesRoot()));
    showState();
}

QString PlayWindow::documentGuiFile() const
{
    const QString file = m_documentGuiFile();
    // Cleaned, with forward slashes on Windows, so it compares equal to cleanPath(target) in
    // clicked; for example, C:\set\gui\a.yml becomes C:/set/gui/a.yml.
    return file.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(file));
}

void PlayWindow::showState()
{
    // An empty m_shownGuiFile means the document is shown.
    const bool document = m_shownGuiFile.isEmpty();
    setWindowTitle(titleText.arg(document ? documentName : QFileInfo(m_shownGuiFile).completeBaseName()));
    // Named within the set's folder, as the reports name files; the whole path on pointing.
    const QString inSet = document ? documentName
                                   : QDir::toNativeSeparators(
                                         QDir(quillonFolderOf(m_shownGuiFile)).relativeFilePath(m_shownGuiFile));
    m_shown->setText(shownMessage.arg(inSet));
    m_shown->setToolTip(document ? QString() : QDir::toNativeSeparators(m_shownGuiFile));
    // Back is enabled only while a jumped-to GUI is shown.
    m_back->setEnabled(!m_shownGuiFile.isEmpty());
}
