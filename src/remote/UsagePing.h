#pragma once

#include "HttpClient.h"
#include "RemoteSettings.h"

/// Tells the statistics server that the editor was used (id 1: started, id 2: a save) on
/// a thread of its own; nothing waits for it and its answer is dropped. Does nothing
/// when the settings name no statistics host.
void startUsagePing(const RemoteSettings &settings, int id, HttpBounds bounds = {});
