#include "LogBoxText.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

void showLogText(QPlainTextEdit &box, const QString &shown, const QString &entry, const QString &text)
{
    // What stays of the old text: all of `text` after the entry and its line break.
    const QStringView rest = QStringView(text).mid(entry.size());
    const bool onTop = !shown.isEmpty() && text.startsWith(entry)
                       && (rest.isEmpty() || (rest.startsWith(u'\n') && shown.startsWith(rest.mid(1))));
    if (!onTop) {
        box.setPlainText(text);
        return;
    }
    // Edits of a log are no one's to undo; kept, they would grow without end.
    box.document()->setUndoRedoEnabled(false);
    const qsizetype kept = rest.isEmpty() ? 0 : rest.size() - 1;
    QTextCursor cursor(box.document());
    cursor.beginEditBlock();
    if (kept < shown.size()) {
        // With nothing kept the line break before the cut goes too: there is none.
        cursor.setPosition(int(kept));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(0);
    cursor.insertText(rest.isEmpty() ? entry : entry + u'\n');
    cursor.endEditBlock();
    // As a text set anew: the newest line in sight. Moving the box's own cursor there
    // would lay the line out once more to find its place.
    box.verticalScrollBar()->setValue(0);
}
