#pragma once

#include <QDialog>
#include <memory>

#include "platform/seam.h"
#include "print/previewzoom.h"

class PreviewPage;
class PrintJob;
class QAction;
class QComboBox;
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

    const PreviewZoom &zoom() const { return m_zoom; }
    void setZoom(const PreviewZoom &zoom);
    // The zoom the next preview opens at: the last one chosen in this session.
    static PreviewZoom &sessionZoom();

    // The job's own choices as a second row of the tool bar; the dialog owns them.
    void addOptions(QWidget *options);
    // The job has been begun again with other choices: back to its first page.
    void jobChanged();

    // Shows the dialog modally; tests put their own code in its place.
    int run();
    using RunSeam = Seam<int(PrintPreviewDialog &dialog)>;
    static RunSeam &runSeam();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QAction *addButton(const char *name, const QString &text, const QKeySequence &key);
    void buildToolBar();
    void updateState();
    QComboBox *buildZoomList();
    PreviewZoom::Room room() const;
    void applyZoom();
    void fitIntoScreen();

    const PrintJob &m_job;
    PreviewPage *m_page = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomList = nullptr;
    PreviewZoom m_zoom = PreviewZoom::fitPage();
    bool m_bPrint = false;
};
