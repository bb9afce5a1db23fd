#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Document;
class Prompts;
class SaveFlow;
class QWidget;

/// Asks before closing the main window throws away work that no save has written:
/// 保存 runs the save and closes once it wrote everything, 不保存 closes, 取消 keeps the
/// editor. A document that is not modified (see Document::isModified) closes at once.
class UnsavedWorkGuard : public QObject
{
    Q_OBJECT

public:
    UnsavedWorkGuard(QWidget *window, Document &document, SaveFlow &saveFlow, Prompts &prompts,
                     QObject *parent = nullptr);

    /// Takes what there is now as saved; called when the editor has started.
    void markSaved();
    /// Runs `proceed` now when no work would be lost, or after the question: at once for
    /// 不保存, after a save that wrote everything for 保存, never for 取消.
    void proceedUnlessCancelled(const std::function<void()> &proceed);
    bool hasUnsavedWork() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Saves, then proceeds when the save left nothing unsaved.
    void saveThen(const std::function<void()> &proceed);

    QWidget *m_window;
    Document &m_document;
    SaveFlow &m_saveFlow;
    Prompts &m_prompts;
};
