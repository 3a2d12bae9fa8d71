#include "print/printpreviewdialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "platform/normalcursorscope.h"
#include "print/previewpage.h"
#include "print/printjob.h"

namespace {

constexpr int kMostZoomSteps = 3;
// Screen pixels per printer pixel at the first zoom step: a 600-dpi page at about 75 dpi.
constexpr qreal kFirstZoom = 0.125;

} // namespace

PrintPreviewDialog::PrintPreviewDialog(const PrintJob &job, const QRect &paperRect, const QRect &pageRect,
                                       QWidget *parent)
    : QDialog(parent), m_job(job)
{
    setWindowTitle(QStringLiteral("打印预览"));
    setSizeGripEnabled(true);
    m_page = new PreviewPage(job, paperRect, pageRect);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_page);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(m_scroll, 1);
    connect(m_page, &PreviewPage::pageChanged, this, &PrintPreviewDialog::updateState);
    updateState();
    resize(760, 900);
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

QAction *PrintPreviewDialog::addButton(const char *name, const QString &text, const QKeySequence &key)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    if (!key.isEmpty())
        action->setShortcut(key);
    addAction(action);
    return action;
}

void PrintPreviewDialog::buildToolBar()
{
    auto *bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [&](const char *name, const char *text, const QKeySequence &key, auto slot) {
        QAction *action = addButton(name, QString::fromUtf8(text), key);
        connect(action, &QAction::triggered, this, slot);
        bar->addAction(action);
    };
    add("print", "打印(&P)...", QKeySequence::Print, [this] {
        m_bPrint = true;
        accept();
    });
    bar->addSeparator();
    add("first", "首页(&F)", QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { m_page->setPage(1); });
    add("previous", "上一页(&V)", QKeySequence(Qt::Key_PageUp), [this] { m_page->setPage(m_page->page() - 1); });
    add("next", "下一页(&N)", QKeySequence(Qt::Key_PageDown), [this] { m_page->setPage(m_page->page() + 1); });
    add("last", "末页(&L)", QKeySequence(Qt::CTRL | Qt::Key_End), [this] { m_page->setPage(m_job.pageCount()); });
    m_pageLabel = new QLabel;
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageLabel);
    bar->addSeparator();
    add("zoomIn", "放大(&I)", QKeySequence::ZoomIn, [this] { zoomBy(1); });
    add("zoomOut", "缩小(&O)", QKeySequence::ZoomOut, [this] { zoomBy(-1); });
    bar->addSeparator();
    add("close", "关闭(&C)", QKeySequence(), [this] { reject(); });
    layout()->addWidget(bar);
}

QAction *PrintPreviewDialog::action(const char *name) const
{
    return findChild<QAction *>(QLatin1String(name));
}

void PrintPreviewDialog::zoomBy(int steps)
{
    m_nZoomStep = std::clamp(m_nZoomStep + steps, 0, kMostZoomSteps);
    m_scroll->setWidgetResizable(m_nZoomStep == 0);
    m_page->setZoom(m_nZoomStep == 0 ? 0 : kFirstZoom * std::pow(2.0, m_nZoomStep - 1));
    updateState();
}

void PrintPreviewDialog::updateState()
{
    const int page = m_page->page(), count = m_job.pageCount();
    m_pageLabel->setText(QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(count));
    action("first")->setEnabled(page > 1);
    action("previous")->setEnabled(page > 1);
    action("next")->setEnabled(page < count);
    action("last")->setEnabled(page < count);
    action("zoomIn")->setEnabled(m_nZoomStep < kMostZoomSteps);
    action("zoomOut")->setEnabled(m_nZoomStep > 0);
}

void PrintPreviewDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home: m_page->setPage(1); return;
    case Qt::Key_End: m_page->setPage(m_job.pageCount()); return;
    default: QDialog::keyPressEvent(event);
    }
}

int PrintPreviewDialog::run()
{
    if (runSeam().isReplaced())
        return runSeam().call(*this);
    NormalCursorScope arrow;
    return exec();
}

PrintPreviewDialog::RunSeam &PrintPreviewDialog::runSeam()
{
    static RunSeam seam;
    return seam;
}
