#include "WebViewsModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <QOpenGLContext>
#include <QtGui/private/qopenglcontext_p.h>
#include <memory>

namespace {

const QString moduleName = QStringLiteral("tarnel_webviews");

using MakeView = PageView *(*)(QWidget *);

struct LoadedModule
{
    bool tried = false;
    MakeView make = nullptr;
};

void deleteSharedContext()
{
    delete qt_gl_global_share_context();
    qt_gl_set_global_share_context(nullptr);
}

// The engine draws through Qt's global shared OpenGL context. Linked into the program it
// makes that context at start-up, which costs time and memory before any page shows; made
// here, just before the engine loads, the cost comes with the first page.
void provideSharedContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create(); // without OpenGL it stays invalid and the engine draws in software
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(deleteSharedContext);
}

/// Where the module may lie, relative to the program's folder.
QStringList webViewsModuleCandidates(const QString &programFolder)
{
    const QDir program(programFolder);
    return {program.filePath(moduleName),
            QDir::cleanPath(program.filePath(QStringLiteral(TARNEL_RELATIVE_MODULE_DIR) + u'/' + moduleName))};
}

} // namespace

PageViewFactory webViewsFromModule(const QString &programFolder, std::function<void(const QString &)> report)
{
    auto module = std::make_shared<LoadedModule>();
    return [module, programFolder, report = std::move(report)](QWidget *parent) -> std::unique_ptr<PageView> {
        if (!module->tried) {
            module->tried = true;
            provideSharedContext();
            QStringList errors;
            for (const QString &candidate : webViewsModuleCandidates(programFolder)) {
                // Never unloaded: the engine keeps threads of its own until the program ends.
                QLibrary library(candidate);
                library.setLoadHints(QLibrary::PreventUnloadHint);
                module->make = reinterpret_cast<MakeView>(library.resolve("tarnelMakeWebPageView"));
                if (module->make)
                    break;
                errors << library.errorString();
            }
            if (!module->make && report)
                report(errors.join(QStringLiteral("; ")));
        }
        return std::unique_ptr<PageView>(module->make ? module->make(parent) : nullptr);
    };
}
