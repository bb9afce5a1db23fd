#pragma once

#include <QString>
#include <Qt>

/// The eight resize handles around the selected element, in the order they are created.
enum class HandleKind { Left, LeftTop, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Count };

constexpr int handleCount = int(HandleKind::Count);
constexpr int handleSize = 14;

QString handleObjectName(HandleKind kind);
Qt::CursorShape handleCursor(HandleKind kind);
