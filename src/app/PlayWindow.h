#pragma once

#include "document/AttributeBag.h"
#include "canvas/MenuPicture.h"

#include <QString>
#include <QWidget>
#include <functional>

class Composition;
class PlayView;
class QButtonGroup;
class QLabel;
class QTimer;
class QToolButton;

/// "试玩": a window of its own that shows the document's menu as a player meets it, at a
/// game scale of 1, 2 or 3 pixels a unit, following every edit. A click on a button says
/// in the bar at the bottom what it does; a jump to another GUI of the set's folder shows
/// that GUI until "返回" or the next "试玩" brings the document back. Escape ends it.
class PlayWindow : public QWidget
{
    Q_OBJECT

public:
    using Log = std::function<void(const QString &line)>;

    /// `texturesRoot` is asked at each showing, as start-up finds it after the window is
    /// made; `documentGuiFile` names the set the document was opened from or saved to
    /// last, empty for one never opened or saved; `look` lends the Canvas's faces and
    /// colours.
    PlayWindow(const Composition &composition, std::function<QString()> texturesRoot,
               std::function<QString()> documentGuiFile, const MenuLook &look, Log log, QWidget *owner);

    /// Shows the document in the window, brought to the front.
    void present();

    PlayView *view() const { return m_view; }
    QString barText() const;
    /// The GUI file shown after a jump; empty while the document is shown.
    const QString &shownGuiFile() const { return m_shownGuiFile; }

private:
    QWidget *buildTopBar();
    void showDocument();
    void refreshDocument();
    void clicked(const AttributeBag &bag);
    void jump(const QString &guiFile);
    /// The document's GUI file, cleaned; jumps look in its folder, and a jump to it shows
    /// the document itself, edits and all.
    QString documentGuiFile() const;
    void showState();

    const Composition &m_composition;
    std::function<QString()> m_texturesRoot;
    std::function<QString()> m_documentGuiFile;
    Log m_log;
    PlayView *m_view;
    QButtonGroup *m_scales = nullptr;
    QToolButton *m_back = nullptr;
    QLabel *m_shown = nullptr;
    QLabel *m_bar;
    QTimer *m_refresh;
    QString m_shownGuiFile;
};
