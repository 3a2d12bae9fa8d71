/*
 * Carries out bwl's commands: run picks info, export, import, new or help by the first argument
 * and hands the rest to that command, which returns the exit status. Each command names the
 * options it accepts in a CommandLine and passes it to parseCommand, which handles parse errors
 * and --help and requires exactly one file operand. Export loads the whole library, refuses a
 * damaged one unless --accept-damaged is given, and writes CSV to a checked output file or to
 * standard output. Import opens its source with openInput and, inside OutputFile::write, hands
 * WordListImport's pieces to a LibraryStreamWriter as they are read. A refusal is stored in an
 * ImportRefusal and printed once write has returned.
 */
#include "cli/bwlcommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/commandline.h"
#include "cli/diagnostics.h"
#include "wordlist/entrytext.h"
#include "cli/helptext.h"
#include "wordlist/librarycsv.h"
#include "cli/libraryfile.h"
#include "cli/librarystreamwriter.h"
#include "cli/outputfile.h"
#include "cli/standardoutput.h"
#include "wordlist/wordlistimport.h"
#include "model/librarybuilder.h"
#include "model/worditem.h"
#include "model/wordlib.h"
#include "model/worditem.h"

namespace Bwl {

namespace {

using Diagnostics::Failure;
using Diagnostics::Success;

// An option given true here is read with value(), and one given false only with has(). The long
// names are the strings the commands look up.
const CommandLine::Option kOutput = {"output", 'o', true};
const CommandLine::Option kName = {"name", '\0', true};
const CommandLine::Option kCategory = {"category", '\0', true};
const CommandLine::Option kForce = {"force", 'f', false};
const CommandLine::Option kAcceptDamaged = {"accept-damaged", '\0', false};
const CommandLine::Option kPhonetic = {"phonetic", '\0', true};
const CommandLine::Option kFormat = {"format", '\0', true};
const CommandLine::Option kEncoding = {"encoding", '\0', true};
const CommandLine::Option kStrict = {"strict", '\0', false};
const CommandLine::Option kReplaceUnstorable = {"replace-unstorable", '\0', false};

// False when the command is already over: its help was shown or its arguments are
// wrong. *status is then the exit status.
bool parseCommand(const std::string &command, CommandLine *line, const std::vector<std::string> &args,
                  std::ostream &out, std::ostream &err, int *status)
{
    std::string problem;
    // The order matters: a parse error wins over --help, and --help is honoured before operands
    // are counted, so 'bwl info --help' needs no file name.
    if (!line->parse(args, &problem)) {
        *status = Diagnostics::usage(err, command, problem);
        return false;
    }
    if (line->has("help")) {
        *status = StandardOutput::write(out, HelpText::forCommand(command), err) ? Success : Failure;
        return false;
    }
    // Every command here takes one file: none gives 'a file name is missing', and two or more give
    // 'too many file names'.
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
    // The text is checked in GBK, the form SetText stores; a character GBK lacks fails with the
    // converter's message.
    std::string gbk;
    EntryText::TextProblem notGbk;
    if (!EntryText::utf8ToGbk(utf8, &gbk, &notGbk)) {
        *problem = notGbk.message;
        return false;
    }
    // N - 1 bytes fit: in a 16-byte field, a 17-byte text gives '17 bytes in GBK, at most 15 fit'.
    if (gbk.size() > N - 1) {
        *problem = std::to_string(gbk.size()) + " bytes in GBK, at most "
            + std::to_string(N - 1) + " fit";
        return false;
    }
    CWordLibFileHeader::SetText(field, gbk);
    return true;
}

// An absent option leaves the field as it is and succeeds. A text that does not fit becomes a
// usage error that names the option, as in '--name: ...'.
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
    // && stops at the first failure, so a bad --name is reported and --category is not looked at.
    return applyHeaderOption(command, line, "name", header->m_szName, err, status)
        && applyHeaderOption(command, line, "category", header->m_szCategory, err, status);
}

// The form of the phonetic column that --phonetic names; codes when it is not given.
bool applyPhoneticOption(const std::string &command, const CommandLine &line,
                         LibraryCsv::PhoneticForm *form, std::ostream &err, int *status)
{
    // Only the exact words codes and ipa are accepted, and ipa selects Symbols.
    const std::string value = line.has("phonetic") ? line.value("phonetic") : "codes";
    if (value == "codes" || value == "ipa") {
        *form = value == "ipa" ? LibraryCsv::PhoneticForm::Symbols : LibraryCsv::PhoneticForm::Codes;
        return true;
    }
    *status = Diagnostics::usage(err, command,
                                 "--phonetic: '" + value + "' is not a form; give codes or ipa");
    return false;
}

// Each byte that is not shown as itself becomes "\xNN": every control character, so that a
// field stays on its line, and for the ASCII fields every byte beyond ASCII too.
std::string escaped(std::string_view text, bool keepNonAscii)
{
    // A tab becomes \x09 and DEL becomes \x7F. With keepNonAscii false, a byte such as 0xC3
    // becomes \xC3; with it true, that byte is copied, so UTF-8 text survives.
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

// Header texts are stored in GBK and are turned into UTF-8 before escaping, so their non-ASCII
// bytes are kept and only control characters are escaped.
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
    // stored is the header as read from the file, and loaded is the library's header after
    // loading. The two are compared only for the body length, and a difference shows what the file
    // holds.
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
    // Returns true, after printing why, only when the stream is Damaged and --accept-damaged is
    // absent; a sound or recovered stream passes.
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
    // OutputFile::check gets --force and the input's path, and prints its own reason when it
    // refuses.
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
    // write returns 0 or an errno value, and strerror turns that value into the message.
    return error == 0 ? Success : Diagnostics::error(err, output->path(), std::strerror(error));
}

// Import reads a regular file or a pipe. A device could be endless (/dev/zero) or hold
// the terminal up; it is refused as ENODEV.
int openInput(const std::string &path, int *fd)
{
    struct stat st;
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (stat(path.c_str(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
        return ENODEV;
    *fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (*fd < 0)
        return errno;
    // The name may have changed hands between the look and the open.
    const int error = fstat(*fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) ? 0 : ENODEV;
    // On an error after the open, the descriptor is closed here, so the caller closes *fd only
    // when 0 is returned.
    if (error != 0)
        close(*fd);
    return error;
}

// where is the file the refusal concerns, or empty when the message stands alone, as for
// WordListImport's own refusals.
struct ImportRefusal
{
    std::string where;
    std::string message;
};

// The value is negative, so it cannot clash with 0 for success or with an errno value, which is
// positive. importPieces returns it through OutputFile::write.
constexpr int kRefused = -1;

int refuseImport(ImportRefusal *refusal, const std::string &where, const std::string &message)
{
    *refusal = {where, message};
    return kRefused;
}

std::string tooLargeMessage()
{
    return "holds more than a library can: a library file takes at most "
        + std::to_string(CWordLib::kMaxStreamLength) + " bytes of entries; nothing was written";
}

// The import's choices from the command line; false after a usage message.
bool applyImportOptions(const CommandLine &line, WordListImport::Options *options, std::ostream &err, int *status)
{
    // Each flag is set from its presence alone; format and encoding keep Options' defaults when
    // they are not given.
    options->strict = line.has("strict");
    options->replaceUnstorable = line.has("replace-unstorable");
    if (line.has("format") && !WordListFormat::parse(line.value("format"), &options->format)) {
        *status = Diagnostics::usage(err, "import", "--format: '" + line.value("format")
                                                        + "' is not a format; give csv, tsv or lines");
        return false;
    }
    if (line.has("encoding") && !TextEncoding::parse(line.value("encoding"), &options->encoding)) {
        *status = Diagnostics::usage(err, "import", "--encoding: '" + line.value("encoding")
                                                        + "' is not an encoding; give utf-8, utf-16, gbk or gb18030");
        return false;
    }
    return true;
}

// Reads the word list a piece at a time and writes each piece's entries at once, so that
// neither the input nor the library is ever held whole: an input that never ends stops, with
// a message, once it holds more than a library can. A file with no entry in it makes no
// library unless it is a bare header, as the export of an empty library is.
int importPieces(WordListImport &import, const std::string &source, int fd, CWordLib &library,
                 ImportRefusal *refusal)
{
    // The writer writes entries to fd, the descriptor that OutputFile::write hands over.
    LibraryStreamWriter writer(fd, library);
    bool full = false;
    const WordListImport::Outcome outcome = import.run([&](EntryStream::WordList &entries) {
        for (const auto &item : entries) {
            const LibraryStreamWriter::Result written = writer.append(*item);
            // Any result but Written makes the callback return false, which stops the run. full is
            // set from the last result, so it records whether the stop came from a full library.
            full = written == LibraryStreamWriter::Result::Full;
            if (written != LibraryStreamWriter::Result::Written)
                return false;
        }
        return true;
    });
    switch (outcome) {
    case WordListImport::Outcome::Refused:
        return refuseImport(refusal, "", import.refusal());
    case WordListImport::Outcome::TooLong:
        return refuseImport(refusal, source, tooLargeMessage());
    case WordListImport::Outcome::ReadError:
        return refuseImport(refusal, source, std::strerror(import.readError()));
    case WordListImport::Outcome::Stopped:
        // When the stop did not come from a full library, the writer's own error value is
        // returned.
        return full ? refuseImport(refusal, source, tooLargeMessage()) : writer.error();
    case WordListImport::Outcome::Done:
        break;
    }
    // When nothing was imported, a file whose rows were all skipped is refused, and so is one
    // without even a header. A header with no rows passes and gives an empty library.
    if (import.report().imported() == 0 && (import.report().skipped() > 0 || !import.hadHeader()))
        return refuseImport(refusal, source, "no entry could be imported; nothing was written");
    return writer.finish();
}

// The report of an import, on standard error: one line each.
void printReport(std::ostream &err, const ImportReport &report, const std::string &source)
{
    for (const std::string &line : report.lines(source))
        err << "bwl: " << line << '\n';
}

} // namespace

int info(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // Only --accept-damaged is accepted as an option.
    CommandLine line({kAcceptDamaged});
    int status = Success;
    if (!parseCommand("info", &line, args, out, err, &status))
        return status;
    CWordLib library;
    CWordLibFileHeader stored;
    // stored receives the header as it was in the file, for printInfo to compare with the loaded
    // one.
    if (!LibraryFile(err).load(line.operands()[0], &library, &stored))
        return Failure;
    std::ostringstream text;
    printInfo(text, stored, library);
    // The text is built whole first, so a single write reports a failing standard output.
    if (!StandardOutput::write(out, text.str(), err))
        return Failure;
    // A damaged library still gets its information printed, but the status is Failure unless
    // --accept-damaged is given.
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
    // An -o with an empty value is a usage error; it does not mean standard output.
    if (line.has("output") && line.value("output").empty())
        return Diagnostics::usage(err, "export", "the output file name is empty");
    const std::string &path = line.operands()[0];
    std::optional<OutputFile> output;
    // The output is checked before the library is loaded, so a refused target costs no load.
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
    // Warnings from writing the CSV go to standard error under the library's path and do not
    // change the status.
    const std::string csv = LibraryCsv::write(library.entries(), &warnings, form);
    for (const std::string &warning : warnings)
        Diagnostics::warning(err, path, warning);
    return writeCsv(output, csv, out, err);
}

int importCsv(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kOutput, kName, kCategory, kForce, kPhonetic, kFormat, kEncoding, kStrict, kReplaceUnstorable});
    int status = Success;
    WordListImport::Options options;
    if (!parseCommand("import", &line, args, out, err, &status)
        || !applyPhoneticOption("import", line, &options.phonetic, err, &status)
        || !applyImportOptions(line, &options, err, &status))
        return status;
    // import writes only to a file: an empty -o value is reported as the library being missing.
    const std::string target = line.value("output");
    if (target.empty())
        return Diagnostics::usage(err, "import", "the library to make is missing: give -o FILE.bwl");
    CWordLib library;
    // Reset comes first, so the header options are applied to a fresh library.
    library.Reset();
    LibraryBuilder builder(library);
    if (!applyHeaderOptions("import", line, &builder.header(), err, &status))
        return status;
    const std::string &source = line.operands()[0];
    // The target is checked before the source is opened, so a refused target reads nothing.
    const std::optional<OutputFile> output = checkedOutput(target, line, source, err);
    if (!output)
        return Failure;

    int input = -1;
    // A device is named as such; other failures give strerror's text.
    if (const int error = openInput(source, &input))
        return Diagnostics::error(err, source, error == ENODEV ? "is a device, not a file or a pipe; nothing was read"
                                                               : std::strerror(error));
    // Closes the source on every return from here on; openInput has already closed it on its own
    // failure.
    const struct InputCloser {
        int fd;
        ~InputCloser() { close(fd); }
    } closer{input};
    // A record's text takes at most twice the bytes that it stores (a doubled quote).
    options.maxHeld = 2 * size_t(CWordLib::kMaxStreamLength) + 16;
    // With a stream limit of L bytes, maxHeld is 2L + 16: a limit of 1,000 would give 2,016. The
    // reader passes on read's result as a long: the bytes read, 0 at the end, or -1 on error.
    WordListImport import([input](char *data, size_t size) { return long(read(input, data, size)); }, source,
                          options);
    ImportRefusal refusal;
    // importPieces' result comes back from write and is sorted below into kRefused, another
    // nonzero error, or 0.
    const int error = output->write([&](int fd) { return importPieces(import, source, fd, library, &refusal); });
    // On a refusal, the report is printed only when rows were skipped and --strict is off. The
    // comma operator prints a bare message and yields Failure, while a message with a place goes
    // through Diagnostics::error.
    if (error == kRefused) {
        if (!options.strict && import.report().skipped() > 0)
            printReport(err, import.report(), source);
        return refusal.where.empty() ? (err << "bwl: " << refusal.message << '\n', Failure)
                                     : Diagnostics::error(err, refusal.where, refusal.message);
    }
    if (error != 0)
        return Diagnostics::error(err, output->path(), std::strerror(error));
    // After a successful import, the report is always printed.
    printReport(err, import.report(), source);
    return Success;
}

int newLibrary(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    CommandLine line({kName, kCategory, kForce});
    int status = Success;
    if (!parseCommand("new", &line, args, out, err, &status))
        return status;
    CWordLib library;
    library.Reset();
    // The builder is a temporary that lasts to the end of this statement, so the header pointer is
    // used only while it exists.
    if (!applyHeaderOptions("new", line, &LibraryBuilder(library).header(), err, &status))
        return status;
    // new has no input, so an empty input path is passed to the check.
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
    // 'help --help' prints help's own text, and 'help' alone prints the general text.
    if (line.has("help") || line.operands().empty()) {
        const char *text = line.has("help") ? HelpText::forCommand("help") : HelpText::general();
        return StandardOutput::write(out, text, err) ? Success : Failure;
    }
    if (line.operands().size() > 1)
        return Diagnostics::usage(err, "help", "give one command at most");
    const char *text = HelpText::forCommand(line.operands()[0]);
    // A null text means there is no such command.
    if (!text)
        return Diagnostics::usage(err, "", "unknown command '" + line.operands()[0] + "'");
    return StandardOutput::write(out, text, err) ? Success : Failure;
}

int run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    using Command = int (*)(const std::vector<std::string> &, std::ostream &, std::ostream &);
    // The command is looked up by the exact first argument, in this order.
    static const std::pair<const char *, Command> commands[] = {
        {"info", info}, {"export", exportCsv}, {"import", importCsv}, {"new", newLibrary}, {"help", help},
    };
    if (args.empty())
        return Diagnostics::usage(err, "", "no command given");
    // The command name is dropped, so each command sees only its own arguments.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // -h or --help as the first argument goes to help with the rest, so 'bwl -h import' shows
    // import's help.
    if (args[0] == "--help" || args[0] == "-h")
        return help(rest, out, err);
    for (const auto &[name, command] : commands) {
        if (args[0] == name)
            return command(rest, out, err);
    }
    return Diagnostics::usage(err, "", "unknown command '" + args[0] + "'");
}

} // namespace Bwl
