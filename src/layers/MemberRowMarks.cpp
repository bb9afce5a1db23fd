#include "MemberRowMarks.h"

#include "LayerRow.h"
#include "LayersPanel.h"
#include "RowPictures.h"
#include "TextRow.h"

#include <QWidget>

#include <algorithm>

namespace {
const QColor markColour(0, 120, 215);
constexpr int markWidth = 3;
} // namespace

MemberRowMarks::MemberRowMarks(const LayersPanel &layers, const Selection &selection, QObject *parent)
    : QObject(parent), m_layers(layers), m_selection(selection)
{
}

void MemberRowMarks::refresh()
{
    // Every press announces the selection; most leave the members as they were.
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
        auto *mark = new QWidget(row);
        mark->setObjectName(QStringLiteral("多选标记"));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setAutoFillBackground(true);
        QPalette palette = mark->palette();
        palette.setColor(QPalette::Window, markColour);
        mark->setPalette(palette);
        mark->setGeometry(0, 0, markWidth, layerRowHeight);
        mark->show();
        m_marks.emplace_back(mark);
    }
}
