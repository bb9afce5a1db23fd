/*
 * Maps each resize handle to the object name its widget carries and to the resize cursor shown
 * over it.
 */
#include "HandleKind.h"

QString handleObjectName(HandleKind kind)
{
    switch (kind) {
    case HandleKind::Left: return QStringLiteral("图片框_大小_左");
    case HandleKind::LeftTop: return QStringLiteral("图片框_大小_左上");
    case HandleKind::Top: return QStringLiteral("图片框_大小_上");
    case HandleKind::RightTop: return QStringLiteral("图片框_大小_右上");
    case HandleKind::Right: return QStringLiteral("图片框_大小_右");
    case HandleKind::RightBottom: return QStringLiteral("图片框_大小_右下");
    case HandleKind::Bottom: return QStringLiteral("图片框_大小_下");
    case HandleKind::LeftBottom: return QStringLiteral("图片框_大小_左下");
    case HandleKind::Count: break;
    }
    // Count names no handle and gets an empty name.
    return {};
}

Qt::CursorShape handleCursor(HandleKind kind)
{
    switch (kind) {
    case HandleKind::Top:
    case HandleKind::Bottom: return Qt::SizeVerCursor;
    case HandleKind::Left:
    case HandleKind::Right: return Qt::SizeHorCursor;
    case HandleKind::LeftTop:
    case HandleKind::RightBottom: return Qt::SizeFDiagCursor;
    case HandleKind::RightTop:
    case HandleKind::LeftBottom:
    case HandleKind::Count: break;
    }
    // The two rising-diagonal corners, and Count, share the back-diagonal cursor.
    return Qt::SizeBDiagCursor;
}
