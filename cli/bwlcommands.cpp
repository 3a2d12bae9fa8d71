#include "cli/bwlcommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "cli/commandline.h"
#include "cli/diagnostics.h"
#include "cli/entrytext.h"
#include "cli/helptext.h"
#include "cli/librarycsv.h"
#include "cli/libraryfile.h"
#include "model/atomicfile.h"
#include "model/wordlib.h"

namespace Bwl {

namespace {

using Diagnostics::Failure;
using Diagnostics::Success;

const CommandLine::Option kOutput = {"output", 'o', true};
const CommandLine::Option kName = {"name", '\0', true};
const CommandLine::Option kCategory = {"category", '\0', true};
const CommandLine::Option kForce = {"force", 'f', false};

// False when the command is already over: its help was shown or its arguments are
// wrong. *status is then the exit status.
bool parseCommand(const std::string &command, CommandLine *line, const std::vector<std::string> &args,
                  std::ostream &out, std::ostream &err, int *status)
{
    std::string problem;
    if (!line->parse(args, &problem)) {
        *status = Diagnostics::usage(err, command, problem);
        return false;
    }
    if (line->has("help")) {
        out << HelpText::forCommand(command);
        *status = Success;
        return false;
    }
    const size_t operands = line->operands().size();
    if (operands != 1) {
        *status = Diagnostics::usage(err, command, operands == 0 ? "a file name is missing"
                                                                 : "too many file names");
        return false;
    }
    return true;
}

// Header texts come as UTF-8 from the command line and must fit their field whole.
template <size_t N>
bool setHeaderText(const std::string &utf8, char (&field)[N], std::string *problem)
{
    std::string gbk;
    EntryText::TextProblem notGbk;
    if (!EntryText::utf8ToGbk(utf8, &gbk, &notGbk)) {
        *problem = notGbk.message;
        return false;
    }
    if (gbk.size() > N - 1) {
        *problem = std::to_string(gbk.size()) + " bytes in GBK, at most "
            + std::to_string(N - 1) + " fit";
        return false;
    }
    CWordLibFileHeader::SetText(field, gbk);
    return true;
}

template <size_t N>
bool applyHeaderOption(const std::string &command, const CommandLine &line, const std::string &option,
                       char (&field)[N], std::ostream &err, int *status)
{
    std::string problem;
    if (!line.has(option) || setHeaderText(line.value(option), field, &problem))
        return true;
    *status = Diagnostics::usage(err, command, "--" + option + ": " + problem);
    return false;
}

bool applyHeaderOptions(const std::string &command, const CommandLine &line,
                        CWordLibFileHeader *header, std::ostream &err, int *status)
{
    return applyHeaderOption(command, line, "name", header->m_szName, err, status)
        && applyHeaderOption(command, line, "category", header->m_szCategory, err, status);
}

bool mayWrite(const std::string &path, bool force, std::ostream &err)
{
    std::error_code ignored;
    if (force || !std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
        return true;
    Diagnostics::error(err, path, "already exists; use --force to replace it");
    return false;
}

// 0, or the errno value of the step that failed.
int readFile(const std::string &path, std::string *data)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return errno;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        data->append(buffer, n);
    if (std::ferror(file.get()))
        return errno != 0 ? errno : EIO;
    return 0;
}

std::string printable(const char *ascii)
{
    std::string text;
    for (const char *p = ascii; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(byte));
        text += byte >= 0x20 && byte < 0x7F ? std::string(1, char(byte)) : std::string(escape);
    }
    return text;
}

std::string headerText(const char *gbk)
{
    std::string utf8;
    EntryText::gbkToUtf8(gbk, &utf8);
    return utf8;
}

void printInfo(std::ostream &out, const CWordLibFileHeader &stored, const CWordLib &library)
{
    const CWordLibFileHeader &loaded = library.m_header;
    out << "format: " << printable(stored.m_szFormat) << '\n'
        << "version: " << int(stored.m_nVersion) << '\n'
        << "encryption: " << printable(stored.m_szEncrypt) << '\n'
        << "word count: " << stored.m_nWordCount << '\n'
        << "category: " << headerText(stored.m_szCategory) << '\n'
        << "name: " << headerText(stored.m_szName) << '\n'
        << "author: " << headerText(stored.m_szAuthor) << '\n'
        << "e-mail: " << headerText(stored.m_szEmail) << '\n'
        << "web site: " << headerText(stored.m_szWebsite) << '\n'
        << "password: " << (stored.m_szPassword[0] ? "set" : "none") << '\n'
        << "body length: " << stored.m_nBodyLength;
    if (loaded.m_nBodyLength != stored.m_nBodyLength)
        out << " (the file holds " << loaded.m_nBodyLength << ")";
    out << '\n' << "entries read: " << library.m_wordList.size() << '\n';
}

int writeOutput(const std::string &path, const std::string &text, std::ostream &out,
                std::ostream &err)
{
    if (path.empty()) {
        out << text << std::flush;
        return out ? Success : Diagnostics::error(err, "standard output", "cannot be written");
    }
    const int error = writeFileAtomically(path, {text});
    return error == 0 ? Success : Diagnostics::error(err, path, std::strerror(error));
}

} // namespace

int info(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({});
    int status = Success;
    if (!parseCommand("info", &line, args, out, err, &status))
        return status;
    CWordLib library;
    CWordLibFileHeader stored;
    if (!LibraryFile(err).load(line.operands()[0], &library, &stored))
        return Failure;
    printInfo(out, stored, library);
    return Success;
}

int exportCsv(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kOutput});
    int status = Success;
    if (!parseCommand("export", &line, args, out, err, &status))
        return status;
    if (line.has("output") && line.value("output").empty())
        return Diagnostics::usage(err, "export", "the output file name is empty");
    const std::string &path = line.operands()[0];
    CWordLib library;
    if (!LibraryFile(err).load(path, &library))
        return Failure;
    std::vector<std::string> warnings;
    const std::string csv = LibraryCsv::write(library.m_wordList, &warnings);
    for (const std::string &warning : warnings)
        Diagnostics::warning(err, path, warning);
    return writeOutput(line.value("output"), csv, out, err);
}

int importCsv(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kOutput, kName, kCategory, kForce});
    int status = Success;
    if (!parseCommand("import", &line, args, out, err, &status))
        return status;
    const std::string target = line.value("output");
    if (target.empty())
        return Diagnostics::usage(err, "import", "the library to make is missing: give -o FILE.bwl");
    CWordLib library;
    library.Reset();
    if (!applyHeaderOptions("import", line, &library.m_header, err, &status))
        return status;
    if (!mayWrite(target, line.has("force"), err))
        return Failure;

    const std::string &source = line.operands()[0];
    std::string csv;
    if (const int error = readFile(source, &csv))
        return Diagnostics::error(err, source, std::strerror(error));
    CsvError problem;
    if (!LibraryCsv::read(csv, &library.m_wordList, &problem))
        return Diagnostics::error(err, source + ":" + std::to_string(problem.at.line) + ":"
                                      + std::to_string(problem.at.column), problem.message);
    library.SetPathName(target);
    return LibraryFile(err).save(&library) ? Success : Failure;
}

int newLibrary(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kName, kCategory, kForce});
    int status = Success;
    if (!parseCommand("new", &line, args, out, err, &status))
        return status;
    CWordLib library;
    library.Reset();
    if (!applyHeaderOptions("new", line, &library.m_header, err, &status))
        return status;
    const std::string &target = line.operands()[0];
    if (!mayWrite(target, line.has("force"), err))
        return Failure;
    library.SetPathName(target);
    return LibraryFile(err).save(&library) ? Success : Failure;
}

int help(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({});
    std::string problem;
    if (!line.parse(args, &problem))
        return Diagnostics::usage(err, "help", problem);
    if (line.has("help") || line.operands().empty()) {
        out << (line.has("help") ? HelpText::forCommand("help") : HelpText::general());
        return Success;
    }
    if (line.operands().size() > 1)
        return Diagnostics::usage(err, "help", "give one command at most");
    const char *text = HelpText::forCommand(line.operands()[0]);
    if (!text)
        return Diagnostics::usage(err, "", "unknown command '" + line.operands()[0] + "'");
    out << text;
    return Success;
}

int run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    using Command = int (*)(const std::vector<std::string> &, std::ostream &, std::ostream &);
    static const std::pair<const char *, Command> commands[] = {
        {"info", info}, {"export", exportCsv}, {"import", importCsv}, {"new", newLibrary}, {"help", help},
    };
    if (args.empty())
        return Diagnostics::usage(err, "", "no command given");
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "--help" || args[0] == "-h")
        return help(rest, out, err);
    for (const auto &[name, command] : commands) {
        if (args[0] == name)
            return command(rest, out, err);
    }
    return Diagnostics::usage(err, "", "unknown command '" + args[0] + "'");
}

} // namespace Bwl
