#pragma once

#include <QString>
#include <functional>

class QWidget;

// The Open and Save As file dialogs. Tests replace them with a handler that answers.
namespace FileDialogs {

enum class Kind { Open, Save };

using Handler = std::function<QString(Kind kind, const QString &suggested)>;

QString openLibrary(QWidget *parent, const QString &startDir);
QString saveLibrary(QWidget *parent, const QString &suggested);
void setHandler(Handler handler);

extern const char kLibraryFilter[];

} // namespace FileDialogs
