/*
 * Declares the main window's Qt Test cases. Qt Test runs each private slot as one test, and a slot
 * whose name ends in _data fills the table of rows for the slot of the same name without that
 * suffix.
 */
#pragma once

#include <QObject>

/* QTest::qExec runs the slots in declaration order, and each test builds its own fixture, so the
   order carries no state between tests. */
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame();
    void fileMenu();
    void controls_data();
    void controls();
    void pointerShapes_data();
    void pointerShapes();
    void toolTips_data();
    void toolTips();
    void pathBoxesShowTheWholePath();
    void chineseStandardDialogs();
    void contextMenus();
    void startUpArrangesThePanels();
    void resizeFollowsTheWindow();
    void layoutFollowsTheFrame_data();
    void layoutFollowsTheFrame();
    void wideBackgroundScrollsTheCanvas();
    void wheelScrollsTheCanvas_data();
    void wheelScrollsTheCanvas();
    void logActivityShowsNewestFirst();
    void logBoxShowsTheLogAfterEveryMessage_data();
    void logBoxShowsTheLogAfterEveryMessage();
    void pressOnTheLogMovesTheFocus();
    void layerTabsShowTheirList();
};
