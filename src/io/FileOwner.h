#pragma once

class QFileInfo;

/// Whether the file belongs to the user running the editor. Where files have no owner
/// apart from their folder's (Windows, whose data folder is the user's own), every file
/// does.
bool isOwnedByThisUser(const QFileInfo &file);
