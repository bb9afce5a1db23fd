#pragma once

#include "actions/PageView.h"

#include <QtGlobal>

/// The module's one entry point: a page view rendered by the web engine, owned by the
/// caller. Loaded by name, so it is a plain C symbol.
extern "C" Q_DECL_EXPORT PageView *tarnelMakeWebPageView(QWidget *parent);
