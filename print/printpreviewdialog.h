#pragma once

#include <QDialog>
#include <memory>

#include "platform/seam.h"

class PreviewPage;
class PrintJob;
class QAction;
class QLabel;
class QScrollArea;

// Print preview: the pages of a job, one at a time, with page navigation, zoom and a
// Print button. The job must be begun on the printer the preview shows the paper of.
class PrintPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    PrintPreviewDialog(const PrintJob &job, const QRect &paperRect, const QRect &pageRect,
                       QWidget *parent = nullptr);
    ~PrintPreviewDialog() override;

    PreviewPage *pageView() const { return m_page; }
    QAction *action(const char *name) const;
    // True when the dialog closed through its Print button.
    bool printRequested() const { return m_bPrint; }

    // Shows the dialog modally; tests put their own code in its place.
    int run();
    using RunSeam = Seam<int(PrintPreviewDialog &dialog)>;
    static RunSeam &runSeam();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAction *addButton(const char *name, const QString &text, const QKeySequence &key);
    void buildToolBar();
    void updateState();
    void zoomBy(int steps);

    const PrintJob &m_job;
    PreviewPage *m_page = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageLabel = nullptr;
    int m_nZoomStep = 0;   // 0 fits the page; each step in doubles the size
    bool m_bPrint = false;
};
