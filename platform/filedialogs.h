#pragma once

#include <QString>

#include "platform/seam.h"

class QWidget;

// The Open and Save As file dialogs. Tests put an answer in their place.
namespace FileDialogs {

enum class Kind { Open, Save };

// Given the folder or the suggested file, gives the chosen path (empty: cancelled).
using DialogSeam = Seam<QString(Kind kind, const QString &suggested)>;

QString openLibrary(QWidget *parent, const QString &startDir);
QString saveLibrary(QWidget *parent, const QString &suggested);
// While it holds a replacement, no real dialog is shown.
DialogSeam &seam();

extern const char kLibraryFilter[];

} // namespace FileDialogs
