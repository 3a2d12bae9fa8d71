/*
 * Turns the program's argument list into the settings its getters report. The constructor walks
 * the arguments once and classifies each with switchOf. A switch that takes a value consumes the
 * next argument, but only when that one is not itself a switch; everything else is collected as
 * positional. After the walk it assigns the library and printer name from the positional list,
 * then runs the cross-checks in order, each only while no problem has been recorded.
 */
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
    // Starts at 1 to skip the program's name. Cases that take a value advance i past it, so a
    // value is never classified again as an argument of its own.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        switch (switchOf(argument)) {
        case Switch::HandOver:
            m_handOver = true;
            break;
        case Switch::PrintPdf:
            m_bPrintPdf = true;
            // A switch is not taken for the file name: "--print-pdf --force" lacks one.
            if (i + 1 < arguments.size() && switchOf(arguments[i + 1]) == Switch::NotASwitch)
                m_printPdfPath = arguments[++i];
            else
                m_usageProblem = QStringLiteral("\"%1\" needs the name of the PDF file").arg(argument);
            break;
        case Switch::Force:
            m_bForce = true;
            break;
        case Switch::Print:
            m_directPrint = true;
            break;
        case Switch::PrintTo:
            m_directPrint = m_printToNamed = true;
            break;
        case Switch::Layout:
            if (i + 1 < arguments.size() && switchOf(arguments[i + 1]) == Switch::NotASwitch)
                takeLayout(arguments[++i]);
            else
                m_usageProblem = QStringLiteral("\"%1\" needs \"list\" or \"table\"").arg(argument);
            break;
        case Switch::Lessons:
        case Switch::Blank:
        case Switch::Shuffle: {
            // With "--lessons --blank x" the next argument is a switch, so --lessons gets no value
            // and the problem says so, while --blank is still read on the next turn.
            const bool hasValue = i + 1 < arguments.size() && switchOf(arguments[i + 1]) == Switch::NotASwitch;
            const QString *value = hasValue ? &arguments[++i] : nullptr;
            const QString problem = takeJobOption(switchOf(argument), argument, value);
            // A job option's problem does not replace one already recorded.
            if (!problem.isEmpty() && m_usageProblem.isEmpty())
                m_usageProblem = problem;
            break;
        }
        case Switch::Unknown:
            m_notes << QStringLiteral("lexicarium: unknown switch \"%1\" ignored").arg(argument);
            break;
        case Switch::NotASwitch:
            positional << argument;
            break;
        }
    }
    // The first positional argument is the library; with /pt the second is the printer, so "/pt
    // a.bwl Laser" prints a.bwl on Laser. Further positional arguments are dropped without a note.
    if (!positional.isEmpty())
        m_libraryPath = positional.takeFirst();
    if (m_printToNamed && !positional.isEmpty())
        m_printerName = positional.takeFirst();
    if (m_bPrintPdf && m_usageProblem.isEmpty())
        checkPrintPdf();
    // Job options and --layout become a problem only when no print mode uses them, and only when
    // nothing else was wrong first.
    if (m_bJobOptions && !m_bPrintPdf && !m_directPrint && m_usageProblem.isEmpty())
        m_usageProblem = QStringLiteral("--lessons, --blank and --shuffle go with --print-pdf, /p or /pt");
    if (m_printLayout && !m_bPrintPdf && !m_directPrint && m_usageProblem.isEmpty())
        m_usageProblem = QStringLiteral("--layout goes with --print-pdf, /p or /pt");
}

void CommandLineInfo::takeLayout(const QString &value)
{
    if (value == QLatin1String("list"))
        m_printLayout = PrintSettings::Layout::List;
    else if (value == QLatin1String("table"))
        m_printLayout = PrintSettings::Layout::Table;
    else
        m_usageProblem = QStringLiteral("--layout takes \"list\" or \"table\", not \"%1\"").arg(value);
}

QString CommandLineInfo::takeJobOption(Switch option, const QString &name, const QString *value)
{
    // Set even when the value is missing, so the switch still counts as given for the later
    // checks.
    m_bJobOptions = true;
    if (!value)
        return QStringLiteral("\"%1\" needs a value").arg(name);
    // The parsers take std::string; toStdString gives UTF-8.
    const std::string text = value->toStdString();
    switch (option) {
    case Switch::Lessons:
        m_jobOptions.lessons = LessonRange::parse(text);
        if (!m_jobOptions.lessons)
            return QStringLiteral("--lessons takes a lesson (\"7\") or a range (\"3-5\") of lessons 0 to 65535, "
                                  "not \"%1\"").arg(*value);
        break;
    case Switch::Blank:
        if (!m_jobOptions.setBlanks(text))
            return QStringLiteral("--blank takes word, phonetic and meaning separated by commas, not \"%1\"")
                .arg(*value);
        break;
    case Switch::Shuffle:
        m_jobOptions.shuffleSeed = PrintJobOptions::parseSeed(text);
        if (!m_jobOptions.shuffleSeed)
            return QStringLiteral("--shuffle takes a whole number from 0 to 18446744073709551615, not \"%1\"")
                .arg(*value);
        break;
    default: break;
    }
    return {};
}

// The mistakes that would print into the wrong file: a library given where the PDF goes
// (the two names swapped, or the PDF's left out), or no library to print.
void CommandLineInfo::checkPrintPdf()
{
    // For example, "--print-pdf words.BWL out.pdf" takes words.BWL as the PDF and out.pdf as the
    // library, and this case-blind suffix test catches it.
    if (m_printPdfPath.endsWith(QLatin1String(".bwl"), Qt::CaseInsensitive))
        m_usageProblem = QStringLiteral("the PDF file \"%1\" (the argument after --print-pdf) is named as a library; "
                                        "the PDF's name comes first")
                             .arg(m_printPdfPath);
    else if (m_libraryPath.isEmpty())
        m_usageProblem = QStringLiteral("--print-pdf needs a library to print");
}

// The one place where the program's switches are recognised.
CommandLineInfo::Switch CommandLineInfo::switchOf(const QString &argument)
{
    // Checked first, relative to the current directory: if a file named --force exists there,
    // "--force" names that file.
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
    if (argument == QLatin1String("--force"))
        return Switch::Force;
    if (argument == QLatin1String("--layout"))
        return Switch::Layout;
    if (argument == QLatin1String("--lessons"))
        return Switch::Lessons;
    if (argument == QLatin1String("--blank"))
        return Switch::Blank;
    if (argument == QLatin1String("--shuffle"))
        return Switch::Shuffle;
    // Left to the shape test: "/xyz" is an unknown switch, while "/a1" and "/usr/x" are not
    // switches at all.
    return looksLikeSwitch(argument) ? Switch::Unknown : Switch::NotASwitch;
}
