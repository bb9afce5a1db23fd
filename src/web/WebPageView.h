#pragma once

#include "actions/PageView.h"

/// Page views rendered by the web engine.
std::unique_ptr<PageView> makeWebPageView(QWidget *parent);
