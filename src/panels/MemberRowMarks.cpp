#include "MemberRowMarks.h"

#include "RowPictures.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {
const QColor markColour(0, 120, 215);
const QString markName = QStringLiteral("多选标记");
constexpr int markWidth = 3;

/// The bar itself: it paints its colour, so that no palette of its own has to be made
/// and handed on for each row that a select-all marks.
class RowMark : public QWidget
{
public:
    explicit RowMark(QWidget *row) : QWidget(row)
    {
        setObjectName(markName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(0, 0, markWidth, layerRowHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), markColour); }
};
} // namespace

void MemberRowMarks::show(QWidget *row, ElementRef element) const
{
    const std::vector<ElementRef> &members = m_selection.members;
    const bool marked = element != primaryElement(m_selection)
                        && std::find(members.begin(), members.end(), element) != members.end();
    QWidget *mark = row->findChild<QWidget *>(markName, Qt::FindDirectChildrenOnly);
    if (!marked) {
        if (mark)
            mark->hide();
        return;
    }
    // A row reused for another element keeps its bar for the next member it shows.
    if (!mark)
        mark = new RowMark(row);
    mark->show();
}
