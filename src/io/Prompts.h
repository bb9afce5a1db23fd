#pragma once

#include "ExportEncoding.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

/// Where a picture of the menu goes and how large it is drawn.
struct PictureExportChoice
{
    QString path;
    /// Pixels a unit: 1, 2 (the Canvas at 100 %) or 4.
    int pixelsPerUnit = 2;
};

/// Every modal question the editor asks. The editor shows real dialogs through the Qt
/// implementation; tests answer from a script and read back what was asked.
class Prompts
{
public:
    enum class Buttons { Ok, OkCancel };
    enum class Answer { Ok, Cancel };
    enum class UnsavedWork { Save, Discard, Cancel };

    virtual ~Prompts() = default;

    /// A message box with the information icon.
    virtual Answer showMessage(const QString &title, const QString &text, Buttons buttons) = 0;

    /// A message box with an OK button whose details, shown when asked for, say more.
    virtual void showReport(const QString &title, const QString &text, const QString &details)
    {
        (void)details;
        showMessage(title, text, Buttons::Ok);
    }

    /// The file a picture of the menu is written to, offered as `suggestedPath`, and its
    /// scale; nothing when cancelled.
    virtual std::optional<PictureExportChoice> choosePictureExport(const QString &suggestedPath)
    {
        (void)suggestedPath;
        return std::nullopt;
    }

    /// The folder browser with a prompt; an empty text when nothing was chosen.
    virtual QString chooseFolder(const QString &prompt) = 0;

    /// The resizable text box, opened on `text` (CR LF line breaks); returns the text it
    /// holds when the user confirms or closes it, nothing when the user cancels.
    virtual std::optional<QString> editText(const QString &text) = 0;
    /// A message box owned by another window than the main one.
    virtual Answer showMessageOver(QWidget * /*owner*/, const QString &title, const QString &text, Buttons buttons)
    {
        return showMessage(title, text, buttons);
    }

    /// A folder chooser with a title, opening at `startFolder`; empty when cancelled.
    virtual QString chooseSaveFolder(const QString &title, const QString &startFolder) = 0;

    /// A one-line input box with an empty field; nothing when cancelled.
    virtual std::optional<QString> askText(const QString &title, const QString &prompt) = 0;

    /// A one-line input box opened on `text`; nothing when cancelled.
    virtual std::optional<QString> askFilledText(const QString &title, const QString &prompt, const QString &text)
    {
        (void)text;
        return askText(title, prompt);
    }

    /// Picture files (PNG, JPEG, BMP, GIF) to import, several at once, starting in
    /// `startFolder`; empty when cancelled.
    virtual QStringList choosePictures(const QString &title, const QString &startFolder)
    {
        (void)title;
        (void)startFolder;
        return {};
    }

    /// The encoding dialog; NotChosen when it was closed without a choice.
    virtual EncodingChoice chooseEncoding() = 0;

    /// Asked before work that was never saved is thrown away: 保存, 不保存 or 取消.
    virtual UnsavedWork askUnsavedWork(const QString &title, const QString &text) = 0;
    /// A GUI file (*.yml) to open; empty when the user cancelled.
    virtual QString chooseOpenFile(const QString &title, const QString &startFolder) = 0;

    /// Asked at start for work a killed run left: true restores it, false throws it away.
    virtual bool offerRecovery(const QString &title, const QString &text) = 0;

    /// The grid's spacing in configuration units, offered with the current one; 0 turns
    /// the grid off. Nothing when cancelled.
    virtual std::optional<int> askGridSize(int current) = 0;
};
