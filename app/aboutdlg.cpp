/*
 * Builds the About box as a grid: the icon down the left, the name, notice and the two address
 * labels in the middle, and the OK button at the top right. The constructor sets the font first,
 * because the margin and width are measured in dialog units of that font, then lays out the
 * controls and fixes the size. Clicks on the two labels come through the dialog's own event
 * filter, which tells them apart by the stored pointers and hands the matching URL to the shell.
 */
#include "app/aboutdlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <algorithm>

#include "app/appicon.h"
#include "platform/fonts.h"
#include "platform/maker.h"
#include "platform/shell.h"
#include "ui/dialogunits.h"
#include "ui/hoverbutton.h"

namespace {

// Pure blue, applied as the label's text colour through its palette, since the links are plain
// labels and not rich-text anchors.
const QColor kLinkColour(0, 0, 255);
const int kIconSize = 32;
// The box's width and margin in dialog units: quarters of the font's average character
// width across, eighths of its height down. Its height is that of its content.
const int kWidthUnits = 271;
const int kMarginUnits = 7;

QUrl emailUrl()
{
    return QUrl(QStringLiteral("mailto:") + QLatin1String(Maker::kEmail));
}

QUrl websiteUrl()
{
    return QUrl(QString::fromLatin1(Maker::kHomepage));
}

} // namespace

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("关于 Lexicarium"));
    setFont(Fonts::pointFont(QString::fromUtf8(Fonts::kTextFace), 90));
    createControls();
    // Takes the wider of the fixed width and what the content needs. With an average character
    // width of 8 px, 271 units give 542 px, and a longer translated line widens the box past that.
    const int width = std::max(DialogUnits(font()).size(kWidthUnits, 0).width(), minimumSizeHint().width());
    // The height is read from sizeHint only now, once every control is in the layout. The fixed
    // size keeps the box from being resized.
    setFixedSize(width, sizeHint().height());
}

void CAboutDlg::createControls()
{
    auto *layout = new QGridLayout(this);
    const QSize margin = DialogUnits(font()).size(kMarginUnits, kMarginUnits);
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());

    auto *icon = new QLabel(this);
    icon->setPixmap(AppIcon::icon().pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(icon, 0, 0, 4, 1);
    layout->addWidget(new QLabel(tr("Lexicarium 1.0 版"), this), 0, 1, 1, 2);
    layout->addWidget(new QLabel(QCoreApplication::translate("Maker", Maker::kCopyright), this), 1, 1, 1, 2);
    layout->addWidget(new QLabel(tr("邮箱："), this), 2, 1);
    layout->addWidget(m_linkEmail = createLink(QLatin1String(Maker::kEmail), "emailLink"), 2, 2);
    layout->addWidget(new QLabel(tr("网站："), this), 3, 1);
    layout->addWidget(m_linkWebsite = createLink(QLatin1String(Maker::kHomepage), "websiteLink"), 3, 2);
    // Only the link column stretches. Together with the links' Expanding policy, the extra width
    // goes to them, which is what lets a click right of the text count.
    layout->setColumnStretch(2, 1);

    m_btnOK = new CHoverButton(tr("确定"), this);
    m_btnOK->setObjectName(QStringLiteral("okButton"));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &CAboutDlg::accept);
    layout->addWidget(m_btnOK, 0, 3, Qt::AlignTop);
}

// The whole control is the link: it widens with its column, and its hand cursor and its
// clicks cover the blank right of the text as well.
QLabel *CAboutDlg::createLink(const QString &address, const char *name)
{
    auto *link = new QLabel(address, this);
    link->setObjectName(QString::fromLatin1(name));
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, kLinkColour);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    link->installEventFilter(this);
    return link;
}

bool CAboutDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *link = static_cast<QWidget *>(watched);
        // Acts on release, and only inside the label, so pressing on a link and dragging off it
        // opens nothing.
        if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint())) {
            if (watched == m_linkEmail)
                OnClickEmail();
            else if (watched == m_linkWebsite)
                OnClickWebsite();
        }
    }
    // The event goes on to the label as well; the filter never swallows it.
    return QDialog::eventFilter(watched, event);
}

void CAboutDlg::OnClickEmail()
{
    Shell::openOrSay(this, emailUrl());
}

void CAboutDlg::OnClickWebsite()
{
    Shell::openOrSay(this, websiteUrl());
}
