#include "ManyElementsTest.h"

#include "document/Composition.h"
#include "app/MainWindow.h"
#include "app/StackRoom.h"
#include "support/CanvasFixture.h"

#include <QFrame>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

void ManyElementsTest::manyElementsAreDrawnPastTheUsualStack()
{
#ifndef Q_OS_UNIX
    QSKIP("the stack's limit is set by the system only on Unix");
#else
    // Qt paints each sibling widget a call deeper than the one before: with a stack of
    // 2 MiB, 8,000 components overflow it as tens of thousands overflow the usual 8 MiB.
    rlimit usual{};
    QCOMPARE(getrlimit(RLIMIT_STACK, &usual), 0);
    rlimit small = usual;
    small.rlim_cur = 2 * 1024 * 1024;
    QCOMPARE(setrlimit(RLIMIT_STACK, &small), 0);
    makeRoomForDeepPainting();
    QVERIFY(mainThreadStackRoom() >= 256ULL * 1024 * 1024);

    CanvasFixture f;
    Composition &composition = f.composition();
    const ComponentRecord first = composition.component(1);
    // Added as an open adds them, with nothing shown until all are in.
    f.window().hide();
    while (composition.componentCount() < 8000) {
        ComponentRecord record = first;
        const int n = composition.componentCount();
        record.rect.translate((n * 3) % 80, (n * 7) % 90);
        composition.addComponent(std::move(record));
    }
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    const QImage shown = f.window().grab().toImage();
    QCOMPARE(shown.size(), f.window().size() * f.window().devicePixelRatio());
    // The last component is drawn over the others, where it lies.
    const QRect last = composition.component(8000).rect;
    const QPoint inside = f.widgets().canvas->mapTo(&f.window(), last.center());
    QCOMPARE(shown.pixelColor(inside), QColor(Qt::green));
    setrlimit(RLIMIT_STACK, &usual);
#endif
}
