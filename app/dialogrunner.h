#pragma once

#include "platform/seam.h"

class QDialog;

// Runs the word-list dialogs modally. Tests put their own code in its place: it sets the
// dialog's controls as a person would and gives the dialog's result.
namespace DialogRunner {

using RunSeam = Seam<int(QDialog *dialog)>;

int exec(QDialog *dialog);
RunSeam &seam();

} // namespace DialogRunner
