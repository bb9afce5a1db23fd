#pragma once

#include "actions/PageView.h"

#include <QString>
#include <QStringList>

/// Where the page view module may lie, relative to the program's folder: beside it (build
/// tree), then in the lib folder of an installation.
QStringList webViewsModuleCandidates(const QString &programFolder);

/// Page views from the web engine module, which is loaded the first time a view is wanted.
/// When it cannot be loaded the views are null and `report` hears why, once.
PageViewFactory webViewsFromModule(const QString &programFolder, std::function<void(const QString &)> report);
