#pragma once

#include <QString>

class Editor;
class QLineEdit;

/// The texture file a path box names after the user changed it, or an empty text: when
/// the text is the one remembered at focus-in, or when no such file exists or it cannot be
/// read as a picture, in which case the reason is logged and the remembered text put back.
QString changedTextureFile(Editor &editor, QLineEdit *edit, const QString &remembered);
