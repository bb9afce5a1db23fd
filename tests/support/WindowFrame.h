#pragma once

class QWidget;

/// Gives a shown window the offscreen platform's frame, or takes it away, as a window
/// manager does after the show: the client area moves and the new frame comes with that
/// move. Returns whether the window now reports the frame asked for.
bool setWindowFrame(QWidget &window, bool framed);
