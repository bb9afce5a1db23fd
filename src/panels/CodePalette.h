#pragma once

#include <QWidget>

/// The row of small buttons above the text box: the game's sixteen colours and the format
/// codes. A click asks for "&" + the code to be typed; the buttons never take the keyboard
/// focus, so the cursor stays in the box.
class CodePalette : public QWidget
{
    Q_OBJECT

public:
    explicit CodePalette(QWidget *parent);

signals:
    /// "&" + the code of the clicked button.
    void codeChosen(const QString &typed);
};
