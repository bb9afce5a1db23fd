#pragma once

#include "FlagToggle.h"
#include "canvas/PictureBox.h"

class RowEventLabel;

/// One text's row in the text tab: the row picture with the whole text beside a margin.
/// Its name label takes the pointer for the row; both carry the text's id.
class TextRow : public PictureBox
{
    Q_OBJECT

public:
    TextRow(QWidget *list, const QImage &rowPicture, int textId);

    int textId() const { return m_textId; }
    /// The id decides the row's place: rows start under the add-text button.
    void setTextId(int id);
    RowEventLabel *nameLabel() const { return m_nameLabel; }
    void setCaption(const QString &caption);
    const RowFlagToggles &flagToggles() const { return m_toggles; }

signals:
    void pressed(int textId, Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers);
    /// The lock or the eye was clicked.
    void flagClicked(int textId, FlagToggle::Kind kind);

private:
    int m_textId = 0;
    RowEventLabel *m_nameLabel;
    RowFlagToggles m_toggles;
};
