#include "ManyElementsTest.h"

#include "app/MainWindow.h"
#include "app/StackRoom.h"
#include "model/Composition.h"
#include "support/CanvasFixture.h"

#include <QFrame>
#include <QTest>

void ManyElementsTest::tensOfThousandsAreDrawn()
{
    // With the 8 MiB a main thread starts with, Qt's painting of 30,000 sibling widgets
    // overflowed the stack.
    makeRoomForDeepPainting();
    QVERIFY(mainThreadStackRoom() >= 256ULL * 1024 * 1024);

    CanvasFixture f;
    Composition &composition = f.composition();
    const ComponentRecord first = composition.component(1);
    while (composition.componentCount() < 30000) {
        ComponentRecord record = first;
        const int n = composition.componentCount();
        record.rect.translate((n * 3) % 80, (n * 7) % 90);
        composition.addComponent(std::move(record));
    }
    const QImage shown = f.window().grab().toImage();
    QCOMPARE(shown.size(), f.window().size() * f.window().devicePixelRatio());
    // The last component is drawn over the others, where it lies.
    const QRect last = composition.component(30000).rect;
    const QPoint inside = f.widgets().canvas->mapTo(&f.window(), last.center());
    QCOMPARE(shown.pixelColor(inside), QColor(Qt::green));
}
