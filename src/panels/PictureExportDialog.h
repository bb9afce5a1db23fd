#pragma once

#include "io/Prompts.h"

#include <QDialog>
#include <optional>

class QButtonGroup;
class QLineEdit;

/// Asks where a picture of the menu goes and at which scale.
class PictureExportDialog : public QDialog
{
    Q_OBJECT

public:
    PictureExportDialog(QWidget *parent, const QString &suggestedPath);

    PictureExportChoice choice() const;

    /// Shows the dialog modally; nothing when it was cancelled or closed.
    static std::optional<PictureExportChoice> choose(QWidget *parent, const QString &suggestedPath);

private:
    void browse();

    QLineEdit *m_path = nullptr;
    QButtonGroup *m_scales = nullptr;
};
