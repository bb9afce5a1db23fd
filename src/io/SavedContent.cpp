/*
 * Builds one comparison text from the GUI settings and every component's and text's configuration,
 * joined by unit separators, with save references stripped so only saved content counts.
 */
#include "SavedContent.h"

#include "SaveReferences.h"
#include "document/Composition.h"

QString savedContent(const Composition &composition, const GuiSettingsTexts &gui)
{
    // Unit separators between fields: no typed text holds them.
    const QChar field(0x1f);
    QString content = QStringList{gui.path, gui.x, gui.y, gui.width, gui.height}.join(field);
    // Components are indexed from 1 through componentCount inclusive; each adds its size as "WxH",
    // e.g. "40x20".
    for (int index = 1; index <= composition.componentCount(); ++index) {
        const ComponentRecord &record = composition.component(index);
        content += field + withoutSaveReferences(record.bag).text() + field + QString::number(record.rect.width())
                   + u'x' + QString::number(record.rect.height());
    }
    // Texts are also 1-based and add their caption instead of a size.
    for (int id = 1; id <= composition.textCount(); ++id) {
        const TextRecord &record = composition.text(id);
        content += field + withoutSaveReferences(record.bag).text() + field + record.caption;
    }
    return content;
}
