#pragma once

#include "actions/PageView.h"

#include <QString>

/// Page views from the web engine module, which is loaded the first time a view is wanted,
/// from beside the program (build tree) or from the lib folder of an installation.
/// When it cannot be loaded the views are null and `report` hears why, once.
PageViewFactory webViewsFromModule(const QString &programFolder, std::function<void(const QString &)> report);
