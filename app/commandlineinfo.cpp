#include "app/commandlineinfo.h"

#include <QFileInfo>
#include <algorithm>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool looksLikeSwitch(const QString &argument)
{
    if (argument.startsWith(QLatin1Char('-')))
        return true;
    return argument.size() > 1 && argument[0] == QLatin1Char('/')
        && std::all_of(argument.begin() + 1, argument.end(), isAsciiLetter);
}

} // namespace

CommandLineInfo::CommandLineInfo(const QStringList &arguments)
{
    QStringList positional;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        switch (switchOf(argument)) {
        case Switch::HandOver:
            m_handOver = true;
            break;
        case Switch::PrintPdf:
            if (i + 1 < arguments.size())
                m_printPdfPath = arguments[++i];
            else
                m_notes << QStringLiteral("lexicarium: \"%1\" needs a file name; ignored").arg(argument);
            break;
        case Switch::Print:
            m_directPrint = true;
            break;
        case Switch::PrintTo:
            m_directPrint = m_printToNamed = true;
            break;
        case Switch::Unknown:
            m_notes << QStringLiteral("lexicarium: unknown switch \"%1\" ignored").arg(argument);
            break;
        case Switch::NotASwitch:
            positional << argument;
            break;
        }
    }
    if (!positional.isEmpty())
        m_libraryPath = positional.takeFirst();
    if (m_printToNamed && !positional.isEmpty())
        m_printerName = positional.takeFirst();
}

// The one place where the program's switches are recognised.
CommandLineInfo::Switch CommandLineInfo::switchOf(const QString &argument)
{
    if (QFileInfo::exists(argument))
        return Switch::NotASwitch;
    // "/dp" in any case, whatever follows it ("/DPx" too), as callers have always sent it.
    if (argument.startsWith(QLatin1String("/dp"), Qt::CaseInsensitive))
        return Switch::HandOver;
    if (argument.compare(QLatin1String("/p"), Qt::CaseInsensitive) == 0)
        return Switch::Print;
    if (argument.compare(QLatin1String("/pt"), Qt::CaseInsensitive) == 0)
        return Switch::PrintTo;
    if (argument == QLatin1String("--print-pdf"))
        return Switch::PrintPdf;
    return looksLikeSwitch(argument) ? Switch::Unknown : Switch::NotASwitch;
}
