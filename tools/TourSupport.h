#pragma once

#include "io/Prompts.h"

#include <QStringList>

/// Answers the editor's questions from lists, as a user typing them would.
class TourPrompts : public Prompts
{
public:
    /// What the text box holds when closed, in order; the box's own text once it runs out.
    QStringList texts;
    /// Where a save goes and the GUI's name; a save is cancelled without them.
    QString saveFolder;
    QString guiName;

    Answer showMessage(const QString &, const QString &, Buttons) override { return Answer::Ok; }
    QString chooseFolder(const QString &) override { return {}; }
    std::optional<QString> editText(const QString &text) override { return texts.isEmpty() ? text : texts.takeFirst(); }
    QString chooseSaveFolder(const QString &, const QString &) override { return saveFolder; }
    std::optional<QString> askText(const QString &, const QString &) override;
    EncodingChoice chooseEncoding() override { return {ExportEncoding::Utf8, true}; }
    // A tour ends by leaving its work behind.
    UnsavedWork askUnsavedWork(const QString &, const QString &) override { return UnsavedWork::Discard; }
    QString chooseOpenFile(const QString &, const QString &) override { return openFile; }
    /// The GUI file a tour opens from the file menu.
    QString openFile;
    // A tour starts from an empty menu, whatever a killed run left.
    bool offerRecovery(const QString &, const QString &) override { return false; }
    /// The grid spacing a tour picks; it leaves the grid as it is without one.
    std::optional<int> gridSize;
    std::optional<int> askGridSize(int) override { return gridSize; }
};

/// Lets the editor run for a while, as between two steps of a user.
void wait(int milliseconds);
