/*
 * Runs a dialog modally, or hands it to a test's replacement when one is set.
 */
#include "app/dialogrunner.h"

#include <QDialog>

namespace DialogRunner {

int exec(QDialog *dialog)
{
    return seam().isReplaced() ? seam().call(dialog) : dialog->exec();
}

RunSeam &seam()
{
    static RunSeam runner;
    return runner;
}

} // namespace DialogRunner
