#pragma once

#include "document/Selection.h"

#include <QStringList>

/// An element as tests write it: "c2" for component 2, "t1" for text 1, "-" for none.
inline QString elementText(ElementRef element)
{
    switch (element.kind) {
    case ElementRef::Kind::Component: return QStringLiteral("c%1").arg(element.index);
    case ElementRef::Kind::Text: return QStringLiteral("t%1").arg(element.index);
    default: return QStringLiteral("-");
    }
}

/// The selected elements, then the primary after a slash: "c1 c2/c2"; "/-" for none.
inline QString selectionText(const Selection &selection)
{
    QStringList names;
    for (ElementRef element : selectedElements(selection))
        names << elementText(element);
    return names.join(u' ') + u'/' + elementText(primaryElement(selection));
}
