#pragma once

#include "io/ExportEncoding.h"

#include <QDialog>

class QCheckBox;

/// Asks in which encoding the save writes its files, and whether to keep asking.
/// Closing it without a button leaves the encoding unchosen.
class EncodingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EncodingDialog(QWidget *parent = nullptr);

    EncodingChoice choice() const { return m_choice; }

private:
    void choose(ExportEncoding encoding);

    QCheckBox *m_remember = nullptr;
    EncodingChoice m_choice;
};
