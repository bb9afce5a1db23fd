/*
 * Stops the main window's close, and other callers' actions, from dropping modified work. The
 * event filter handles Close; proceedUnlessCancelled serves everything else. Both ask the same
 * three-way question, and for Save both go through saveThen, which proceeds only when the document
 * is no longer modified.
 */
#include "UnsavedWorkGuard.h"

#include "SaveFlow.h"
#include "document/Document.h"
#include "io/Prompts.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

namespace {
const QString questionTitle = QStringLiteral("未保存的修改");
const QString questionText = QStringLiteral("当前GUI的修改还没有保存，关闭前要保存吗？");
const QString otherSetQuestionText = QStringLiteral("当前GUI的修改还没有保存，要先保存吗？");
} // namespace

UnsavedWorkGuard::UnsavedWorkGuard(QWidget *window, Document &document, SaveFlow &saveFlow, Prompts &prompts,
                                   QObject *parent)
    : QObject(parent), m_window(window), m_document(document), m_saveFlow(saveFlow), m_prompts(prompts)
{
    window->installEventFilter(this);
}

void UnsavedWorkGuard::markSaved()
{
    m_document.markSaved();
}

bool UnsavedWorkGuard::hasUnsavedWork() const
{
    return m_document.isModified();
}

bool UnsavedWorkGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Other objects, other events and an unmodified document pass through untouched.
    if (watched != m_window || event->type() != QEvent::Close || !hasUnsavedWork())
        return QObject::eventFilter(watched, event);
    switch (m_prompts.askUnsavedWork(questionTitle, questionText)) {
    case Prompts::UnsavedWork::Discard:
        return QObject::eventFilter(watched, event);
    case Prompts::UnsavedWork::Save:
        // The save asks its own questions and lets the window work; it runs after this close.
        QTimer::singleShot(0, this, [this] { saveThen([this] { m_window->close(); }); });
        break;
    case Prompts::UnsavedWork::Cancel:
        break;
    }
    // Both Save and Cancel end here, refusing this close.
    event->ignore();
    return true;
}

void UnsavedWorkGuard::proceedUnlessCancelled(const std::function<void()> &proceed)
{
    if (!hasUnsavedWork()) {
        proceed();
        return;
    }
    switch (m_prompts.askUnsavedWork(questionTitle, otherSetQuestionText)) {
    case Prompts::UnsavedWork::Discard: proceed(); break;
    case Prompts::UnsavedWork::Save: saveThen(proceed); break;
    case Prompts::UnsavedWork::Cancel: break;
    }
}

void UnsavedWorkGuard::saveThen(const std::function<void()> &proceed)
{
    // saveComposition returns early on a cancelled folder or name, on a missing background, or
    // while a save runs; the document then stays modified and `proceed` is not called.
    m_saveFlow.saveComposition();
    // A cancelled or failed save keeps the work where it is.
    if (!hasUnsavedWork())
        proceed();
}
