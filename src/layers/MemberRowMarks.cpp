#include "MemberRowMarks.h"

#include "LayerRow.h"
#include "LayersPanel.h"
#include "RowPictures.h"
#include "TextRow.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {
const QColor markColour(0, 120, 215);
constexpr int markWidth = 3;

/// The bar itself: it paints its colour, so that no palette of its own has to be made
/// and handed on for each of the hundreds a select-all may mark.
class RowMark : public QWidget
{
public:
    explicit RowMark(QWidget *row) : QWidget(row)
    {
        setObjectName(QStringLiteral("多选标记"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(0, 0, markWidth, layerRowHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), markColour); }
};
} // namespace

MemberRowMarks::MemberRowMarks(const LayersPanel &layers, const SelectionModel &selection, QObject *parent)
    : QObject(parent), m_layers(layers), m_selection(selection.value())
{
    connect(&selection, &SelectionModel::changed, this, &MemberRowMarks::refresh);
}

void MemberRowMarks::refresh()
{
    // Every press sets the selection; most leave the members as they were.
    const ElementRef primary = primaryElement(m_selection);
    const bool marksKept = std::all_of(m_marks.begin(), m_marks.end(), [](const QPointer<QWidget> &mark) { return !mark.isNull(); });
    if (marksKept && primary == m_markedPrimary && m_selection.members == m_markedMembers)
        return;
    m_markedPrimary = primary;
    m_markedMembers = m_selection.members;
    for (const QPointer<QWidget> &mark : m_marks)
        delete mark.data();
    m_marks.clear();
    for (ElementRef member : m_selection.members) {
        if (member == primary)
            continue;
        QWidget *row = member.isComponent() ? static_cast<QWidget *>(m_layers.componentRow(member.index))
                                            : m_layers.textRow(member.index);
        if (!row)
            continue;
        auto *mark = new RowMark(row);
        mark->show();
        m_marks.emplace_back(mark);
    }
}
