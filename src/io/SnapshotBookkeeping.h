#pragma once

#include "document/KeptFiles.h"
#include "document/UnreadReferences.h"

#include <QByteArray>
#include <QDataStream>
#include <optional>

/// Fixed, so that a newer Qt writes and reads the same bytes of a snapshot file.
constexpr QDataStream::Version snapshotStreamVersion = QDataStream::Qt_6_0;

/// A payload behind its length, then its checksum: how each block of a snapshot file is
/// stored, so that a block encoded once can be written again as it is.
QByteArray checkedBlock(const QByteArray &payload);
/// Reads one block from `in`; nothing when it is cut short or its checksum differs.
std::optional<QByteArray> readCheckedBlock(QDataStream &in);

/// The save bookkeeping of a snapshot: what the open could not read, and the files as
/// they were read or written, each as a block's payload.
QByteArray unreadPayload(const UnreadReferences &unread);
std::optional<UnreadReferences> unreadFromPayload(const QByteArray &payload);
QByteArray keptPayload(const KeptFiles &kept);
std::optional<KeptFiles> keptFromPayload(const QByteArray &payload);

/// Both hold the same files with the same bytes and texts.
bool sameKeptFiles(const KeptFiles &a, const KeptFiles &b);
