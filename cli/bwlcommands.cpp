#include "cli/bwlcommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "cli/commandline.h"
#include "cli/diagnostics.h"
#include "cli/entrytext.h"
#include "cli/helptext.h"
#include "cli/librarycsv.h"
#include "cli/libraryfile.h"
#include "cli/outputfile.h"
#include "cli/standardoutput.h"
#include "model/librarybuilder.h"
#include "model/worditem.h"
#include "model/wordlib.h"

namespace Bwl {

namespace {

using Diagnostics::Failure;
using Diagnostics::Success;

const CommandLine::Option kOutput = {"output", 'o', true};
const CommandLine::Option kName = {"name", '\0', true};
const CommandLine::Option kCategory = {"category", '\0', true};
const CommandLine::Option kForce = {"force", 'f', false};
const CommandLine::Option kAcceptDamaged = {"accept-damaged", '\0', false};
const CommandLine::Option kPhonetic = {"phonetic", '\0', true};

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
        *status = StandardOutput::write(out, HelpText::forCommand(command), err) ? Success : Failure;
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

// The form of the phonetic column that --phonetic names; codes when it is not given.
bool applyPhoneticOption(const std::string &command, const CommandLine &line,
                         LibraryCsv::PhoneticForm *form, std::ostream &err, int *status)
{
    const std::string value = line.has("phonetic") ? line.value("phonetic") : "codes";
    if (value == "codes" || value == "ipa") {
        *form = value == "ipa" ? LibraryCsv::PhoneticForm::Symbols : LibraryCsv::PhoneticForm::Codes;
        return true;
    }
    *status = Diagnostics::usage(err, command,
                                 "--phonetic: '" + value + "' is not a form; give codes or ipa");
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

// Each byte that is not shown as itself becomes "\xNN": every control character, so that a
// field stays on its line, and for the ASCII fields every byte beyond ASCII too.
std::string escaped(std::string_view text, bool keepNonAscii)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte < 0x7F) || (keepNonAscii && byte >= 0x80)) {
            out += c;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(byte));
        out += escape;
    }
    return out;
}

std::string printable(const char *ascii)
{
    return escaped(ascii, false);
}

std::string headerText(const char *gbk)
{
    std::string utf8;
    EntryText::gbkToUtf8(gbk, &utf8);
    return escaped(utf8, true);
}

const char *streamStateText(StreamRecovery::State state)
{
    switch (state) {
    case StreamRecovery::State::Sound: return "sound";
    case StreamRecovery::State::LengthRecovered: return "recovered (the header's length was wrong)";
    case StreamRecovery::State::KeyRecovered: return "recovered (the header's word count was wrong)";
    case StreamRecovery::State::Damaged: return "damaged (entries after the damage are lost)";
    }
    return "";
}

// "LOCKED" reads like a lock, but the tag only says whether the entry data is stored
// scrambled by the fixed rule that every reader undoes; the password plays no part in it.
const char *scramblingNote(const CWordLibFileHeader &header)
{
    return header.isLocked() ? " (entry data stored scrambled, not encrypted)"
                                    : " (entry data stored plain)";
}

void printInfo(std::ostream &out, const CWordLibFileHeader &stored, const CWordLib &library)
{
    const CWordLibFileHeader &loaded = library.header();
    out << "format: " << printable(stored.m_szFormat) << '\n'
        << "version: " << int(stored.m_nVersion) << '\n'
        << "scrambling tag: " << printable(stored.m_szEncrypt) << scramblingNote(stored) << '\n'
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
    out << '\n' << "entries read: " << library.entries().size() << '\n'
        << "entry data: " << streamStateText(library.streamState()) << '\n';
}

// A damaged stream may hold entries that were not read: a script must not take the
// result for the library unless it says it accepts that.
bool refuseDamaged(const CWordLib &library, const CommandLine &line, const std::string &path,
                   const char *what, std::ostream &err)
{
    if (library.streamState() != StreamRecovery::State::Damaged || line.has("accept-damaged"))
        return false;
    Diagnostics::error(err, path, std::string("the library is damaged, so ") + what
                                      + " may lack entries; give --accept-damaged to accept that");
    return true;
}

// The file the command writes; nullopt after printing why it may not be written.
std::optional<OutputFile> checkedOutput(const std::string &path, const CommandLine &line,
                                        const std::string &input, std::ostream &err)
{
    OutputFile output(path);
    if (!output.check({line.has("force"), input}, err))
        return std::nullopt;
    return output;
}

int writeCsv(const std::optional<OutputFile> &output, const std::string &csv, std::ostream &out,
             std::ostream &err)
{
    if (!output)
        return StandardOutput::write(out, csv, err) ? Success : Failure;
    const int error = output->write({csv});
    return error == 0 ? Success : Diagnostics::error(err, output->path(), std::strerror(error));
}

} // namespace

int info(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kAcceptDamaged});
    int status = Success;
    if (!parseCommand("info", &line, args, out, err, &status))
        return status;
    CWordLib library;
    CWordLibFileHeader stored;
    if (!LibraryFile(err).load(line.operands()[0], &library, &stored))
        return Failure;
    std::ostringstream text;
    printInfo(text, stored, library);
    if (!StandardOutput::write(out, text.str(), err))
        return Failure;
    return refuseDamaged(library, line, line.operands()[0], "the count of entries read", err) ? Failure : Success;
}

int exportCsv(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kOutput, kForce, kAcceptDamaged, kPhonetic});
    int status = Success;
    LibraryCsv::PhoneticForm form;
    if (!parseCommand("export", &line, args, out, err, &status)
        || !applyPhoneticOption("export", line, &form, err, &status))
        return status;
    if (line.has("output") && line.value("output").empty())
        return Diagnostics::usage(err, "export", "the output file name is empty");
    const std::string &path = line.operands()[0];
    std::optional<OutputFile> output;
    if (line.has("output")) {
        output = checkedOutput(line.value("output"), line, path, err);
        if (!output)
            return Failure;
    }
    CWordLib library;
    if (!LibraryFile(err).load(path, &library))
        return Failure;
    if (refuseDamaged(library, line, path, "the export", err))
        return Failure;
    std::vector<std::string> warnings;
    const std::string csv = LibraryCsv::write(library.entries(), &warnings, form);
    for (const std::string &warning : warnings)
        Diagnostics::warning(err, path, warning);
    return writeCsv(output, csv, out, err);
}

int importCsv(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kOutput, kName, kCategory, kForce, kPhonetic});
    int status = Success;
    LibraryCsv::PhoneticForm form;
    if (!parseCommand("import", &line, args, out, err, &status)
        || !applyPhoneticOption("import", line, &form, err, &status))
        return status;
    const std::string target = line.value("output");
    if (target.empty())
        return Diagnostics::usage(err, "import", "the library to make is missing: give -o FILE.bwl");
    CWordLib library;
    library.Reset();
    LibraryBuilder builder(library);
    if (!applyHeaderOptions("import", line, &builder.header(), err, &status))
        return status;
    const std::string &source = line.operands()[0];
    const std::optional<OutputFile> output = checkedOutput(target, line, source, err);
    if (!output)
        return Failure;

    std::string csv;
    if (const int error = readFile(source, &csv))
        return Diagnostics::error(err, source, std::strerror(error));
    CsvError problem;
    EntryStream::WordList entries;
    if (!LibraryCsv::read(csv, &entries, &problem, form))
        return Diagnostics::error(err, source + ":" + std::to_string(problem.at.line) + ":"
                                      + std::to_string(problem.at.column), problem.message);
    builder.add(std::move(entries));
    return LibraryFile(err).save(&library, *output) ? Success : Failure;
}

int newLibrary(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kName, kCategory, kForce});
    int status = Success;
    if (!parseCommand("new", &line, args, out, err, &status))
        return status;
    CWordLib library;
    library.Reset();
    if (!applyHeaderOptions("new", line, &LibraryBuilder(library).header(), err, &status))
        return status;
    const std::optional<OutputFile> output = checkedOutput(line.operands()[0], line, "", err);
    if (!output)
        return Failure;
    return LibraryFile(err).save(&library, *output) ? Success : Failure;
}

int help(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({});
    std::string problem;
    if (!line.parse(args, &problem))
        return Diagnostics::usage(err, "help", problem);
    if (line.has("help") || line.operands().empty()) {
        const char *text = line.has("help") ? HelpText::forCommand("help") : HelpText::general();
        return StandardOutput::write(out, text, err) ? Success : Failure;
    }
    if (line.operands().size() > 1)
        return Diagnostics::usage(err, "help", "give one command at most");
    const char *text = HelpText::forCommand(line.operands()[0]);
    if (!text)
        return Diagnostics::usage(err, "", "unknown command '" + line.operands()[0] + "'");
    return StandardOutput::write(out, text, err) ? Success : Failure;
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
