#pragma once

#include "PlayMenu.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>

class PlayTooltip;

/// A menu drawn as a player sees it at a game scale, centred on a dark backdrop as the
/// game dims the world behind a menu: a button under the pointer shows its hover picture,
/// an element with a hover text shows its tooltip. Nothing in it can be edited; a left
/// click on a button is told to whoever acts on it.
class PlayView : public QWidget
{
    Q_OBJECT

public:
    PlayView(const MenuLook &look, QWidget *parent);

    /// Shows another menu, or the same one changed; what lies under a pointer that stays
    /// is looked at anew.
    void setMenu(PlayMenu menu);
    const PlayMenu &menu() const { return m_menu; }

    /// 1, 2 or 3 pixels a unit.
    void setPixelsPerUnit(int pixels);
    int pixelsPerUnit() const { return m_pixelsPerUnit; }

    /// Where the menu's picture lies in the view.
    QRect pictureRect() const;
    /// A point of the view in Canvas pixels from the menu's top-left, and back.
    QPoint toMenu(QPoint viewPoint) const;
    QPoint fromMenu(QPoint menuPoint) const;

    /// The picture files read for hover pictures are read again from now on.
    void forgetHoverPictures() { m_hoverPictures.clear(); }

    PlayTooltip *tooltip() const { return m_tooltip; }
    /// The component (0-based) showing its hover picture; -1 for none.
    int hoveredButton() const { return m_hoveredButton; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// A left press on a button; `bag` is its bag.
    void buttonClicked(const AttributeBag &bag);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void pointAt(QPoint viewPoint);
    void leave();
    void showHoverPicture(int button);
    QImage hoverPicture(int button);
    void redraw();

    MenuLook m_look;
    PlayMenu m_menu;
    int m_pixelsPerUnit = 2;
    QPixmap m_picture;
    /// What the hovered button changes, and where, in picture pixels.
    QPixmap m_hoverPicture;
    QRect m_hoverBox;
    int m_hoveredButton = -1;
    PlayTarget m_pointed;
    /// The last pointer position in the view while the pointer is in it.
    std::optional<QPoint> m_pointer;
    /// Decoded once per file; a null picture for one that cannot be read.
    QHash<QString, QImage> m_hoverPictures;
    PlayTooltip *m_tooltip;
};
