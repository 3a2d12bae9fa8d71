/*
 * Shows a PrintJob's pages in a scroll area, with a tool bar for page navigation, zoom and print.
 * PreviewPage draws the current page and reports page changes, and each change calls updateState,
 * which refreshes the page label and enables or disables the actions. The zoom lives in one static
 * PreviewZoom shared by every preview in the session, and it is reapplied when the window is
 * resized in fit-width mode. run shows the dialog modally unless a replacement has been installed
 * through runSeam, and m_bPrint records whether it was closed through the print action.
 */
#include "print/printpreviewdialog.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/normalcursorscope.h"
#include "platform/printersettings.h"
#include "print/previewpage.h"
#include "print/printjob.h"

namespace {

const QSize kPreferredSize(760, 900);
// Left for the window's frame and title bar, which are not known before it is shown.
const QSize kFrameAllowance(16, 48);

} // namespace

PrintPreviewDialog::PrintPreviewDialog(const PrintJob &job, const QRect &paperRect, const QRect &pageRect,
                                       QWidget *parent)
    : QDialog(parent), m_job(job)
{
    setWindowTitle(tr("打印预览"));
    setSizeGripEnabled(true);
    // The page is created without a parent and becomes the scroll area's through setWidget, which
    // owns it from then on.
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
    // The zoom chosen in an earlier preview of this session is taken up again.
    m_zoom = sessionZoom();
    // The size is set before applyZoom, because the zoom scale is computed from the viewport size.
    fitIntoScreen();
    applyZoom();
}

// The preferred size, but never larger than the screen's room for windows.
void PrintPreviewDialog::fitIntoScreen()
{
    const QScreen *shownOn = screen();
    // The window may have no screen yet before it is shown, so the primary screen stands in.
    if (!shownOn)
        shownOn = QGuiApplication::primaryScreen();
    QSize size = kPreferredSize;
    if (shownOn)
        size = size.boundedTo(shownOn->availableGeometry().size() - kFrameAllowance);
    resize(size);
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

QAction *PrintPreviewDialog::addButton(const char *name, const QString &text, const QKeySequence &key)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    if (!key.isEmpty())
        action->setShortcut(key);
    // Added to the dialog itself, so the shortcut works wherever the focus is, and action() can
    // find it by name.
    addAction(action);
    return action;
}

void PrintPreviewDialog::buildToolBar()
{
    auto *bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [&](const char *name, const char *text, const QKeySequence &key, auto slot) {
        QAction *action = addButton(name, tr(text), key);
        connect(action, &QAction::triggered, this, slot);
        bar->addAction(action);
    };
    // Accepting with m_bPrint set tells the caller to print rather than just close.
    add("print", QT_TR_NOOP("打印(&P)..."), QKeySequence::Print, [this] {
        m_bPrint = true;
        accept();
    });
    bar->addSeparator();
    add("first", QT_TR_NOOP("首页(&F)"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { m_page->setPage(1); });
    add("previous", QT_TR_NOOP("上一页(&V)"), QKeySequence(Qt::Key_PageUp), [this] { m_page->setPage(m_page->page() - 1); });
    add("next", QT_TR_NOOP("下一页(&N)"), QKeySequence(Qt::Key_PageDown), [this] { m_page->setPage(m_page->page() + 1); });
    // pageCount measures every entry, so jumping to the last page is the one step that may take
    // long on a large library.
    add("last", QT_TR_NOOP("末页(&L)"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { m_page->setPage(m_job.pageCount()); });
    m_pageLabel = new QLabel;
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageLabel);
    bar->addSeparator();
    add("zoomIn", QT_TR_NOOP("放大(&I)"), QKeySequence::ZoomIn, [this] { setZoom(m_zoom.larger(room())); });
    add("zoomOut", QT_TR_NOOP("缩小(&O)"), QKeySequence::ZoomOut, [this] { setZoom(m_zoom.smaller(room())); });
    bar->addWidget(buildZoomList());
    bar->addSeparator();
    add("close", QT_TR_NOOP("关闭(&C)"), QKeySequence(), [this] { reject(); });
    // buildToolBar runs before the scroll area is added, so the bar lands at the top of the
    // layout.
    layout()->addWidget(bar);
}

void PrintPreviewDialog::addOptions(QWidget *options)
{
    auto *bar = new QToolBar;
    bar->setObjectName(QStringLiteral("optionsBar"));
    bar->addWidget(options);
    // Index 1 places the options bar below the tool bar and above the scroll area.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, bar);
}

void PrintPreviewDialog::jobChanged()
{
    // A changed job may have fewer pages, so the view goes back to the first page.
    m_page->setPage(1);
    m_page->update();
    updateState();
}

QAction *PrintPreviewDialog::action(const char *name) const
{
    return findChild<QAction *>(QLatin1String(name));
}

QComboBox *PrintPreviewDialog::buildZoomList()
{
    m_zoomList = new QComboBox;
    m_zoomList->setObjectName(QStringLiteral("zoomList"));
    // With no focus, the list leaves Home, End and the page keys to the dialog's own handling.
    m_zoomList->setFocusPolicy(Qt::NoFocus);
    for (const PreviewZoom &level : PreviewZoom::levels())
        m_zoomList->addItem(level.label());
    connect(m_zoomList, &QComboBox::activated, this,
            [this](int index) { setZoom(PreviewZoom::levels()[size_t(index)]); });
    return m_zoomList;
}

PreviewZoom &PrintPreviewDialog::sessionZoom()
{
    // Fit page is used only until the first zoom is chosen in this session.
    static PreviewZoom zoom = PreviewZoom::fitPage();
    return zoom;
}

void PrintPreviewDialog::setZoom(const PreviewZoom &zoom)
{
    m_zoom = zoom;
    sessionZoom() = zoom;
    applyZoom();
}

PreviewZoom::Room PrintPreviewDialog::room() const
{
    PreviewZoom::Room room;
    room.viewport = m_scroll->maximumViewportSize();
    room.scrollBarExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    room.border = PreviewPage::border();
    room.paper = m_page->paperSize();
    room.screenDpi = logicalDpiX();
    room.printerDpi = PrinterSettings::kResolution;
    return room;
}

// The whole page follows the window by itself; the other zooms are a scale for the page.
void PrintPreviewDialog::applyZoom()
{
    const bool fitsPage = m_zoom.mode() == PreviewZoom::Mode::FitPage;
    // Fit page lets the scroll area size the page to its viewport, and zoom 0 tells the page to
    // fit; the other modes use a fixed scale with scrolling.
    m_scroll->setWidgetResizable(fitsPage);
    m_page->setZoom(fitsPage ? 0 : m_zoom.scale(room()));
    const auto &levels = PreviewZoom::levels();
    m_zoomList->setCurrentIndex(int(std::find(levels.begin(), levels.end(), m_zoom) - levels.begin()));
    updateState();
}

void PrintPreviewDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Only fit width depends on the window's width, so only that mode is recomputed on resize.
    if (m_zoom.mode() == PreviewZoom::Mode::FitWidth)
        applyZoom();
}

void PrintPreviewDialog::updateState()
{
    // The total shows once the pages are all measured. Measuring a few pages ahead gives it at
    // once for a library of ordinary size, while a huge one opens without measuring the rest.
    const int page = m_page->page();
    constexpr int kPagesAhead = 20;
    // The result is ignored; the call only measures ahead, so the total becomes known early for a
    // small library.
    m_job.hasPage(page + kPagesAhead);
    const bool more = m_job.hasPage(page + 1);
    m_pageLabel->setText(m_job.pageCountKnown()
                             ? tr("第 %1 页，共 %2 页").arg(page).arg(m_job.knownPageCount())
                             : tr("第 %1 页").arg(page));
    // A lesson range without entries shows the empty page and prints nothing.
    const bool nothing = m_job.options().lessons && m_job.printedEntries().empty();
    if (nothing)
        m_pageLabel->setText(tr("所选课号没有单词"));
    // An empty lesson range overrides the page label and cannot be printed.
    action("print")->setEnabled(!nothing);
    action("first")->setEnabled(page > 1);
    action("previous")->setEnabled(page > 1);
    action("next")->setEnabled(more);
    action("last")->setEnabled(more);
    // A level at its limit returns itself, which disables the button.
    action("zoomIn")->setEnabled(!(m_zoom.larger(room()) == m_zoom));
    action("zoomOut")->setEnabled(!(m_zoom.smaller(room()) == m_zoom));
}

void PrintPreviewDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Plain Home and End do what the Ctrl shortcuts of the first and last buttons do.
    case Qt::Key_Home: m_page->setPage(1); return;
    case Qt::Key_End: m_page->setPage(m_job.pageCount()); return;
    default: QDialog::keyPressEvent(event);
    }
}

int PrintPreviewDialog::run()
{
    // A replaced seam is called instead of exec, so the dialog never opens modally.
    if (runSeam().isReplaced())
        return runSeam().call(*this);
    // The scope lasts for the whole modal exec.
    NormalCursorScope arrow;
    return exec();
}

PrintPreviewDialog::RunSeam &PrintPreviewDialog::runSeam()
{
    static RunSeam seam;
    return seam;
}
