/*
 * Answers the name question with the tour's GUI name and pauses while still handling the editor's
 * events.
 */
#include "TourSupport.h"

#include <QEventLoop>
#include <QTimer>

std::optional<QString> TourPrompts::askText(const QString &, const QString &)
{
    // An empty name counts as a cancelled question, as when a user closes the box.
    if (guiName.isEmpty())
        return std::nullopt;
    return guiName;
}

void wait(int milliseconds)
{
    QEventLoop loop;
    // The timer quits the local loop, so the editor keeps handling events until then.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
