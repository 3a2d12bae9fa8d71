#include "app/helpwindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/resources.h"

namespace {

// Each language has its instructions of its own: the translation names the English file.
const char kHelpResource[] = QT_TRANSLATE_NOOP("HelpWindow", ":/Lexicarium.txt");

// The text lines up its columns for a face in which a Chinese character is exactly two
// Latin ones wide.
QFont helpFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Sarasa Mono SC"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Lexicarium 使用说明"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setFont(helpFont());
    m_browser->setLineWrapMode(QTextEdit::NoWrap);
    m_browser->setPlainText(helpText());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);

    const QFontMetrics metrics(m_browser->font());
    resize(metrics.horizontalAdvance(QLatin1Char('M')) * 96, metrics.lineSpacing() * 36);
}

QString HelpWindow::helpText()
{
    Resources::init();
    QFile file(tr(kHelpResource));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
