#pragma once

/// Puts Qt's own Chinese texts into the standard dialogs and buttons (file choosers,
/// message boxes), so that they speak the interface's language. False when the Qt
/// installation has no such translation; the dialogs then stay in English.
bool installChineseQtTranslations();
