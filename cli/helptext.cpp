/*
 * Holds the help texts of bwl and of each command. The export and import texts are each built once
 * from four parts: the command's plain text, that command's own description of the phonetic forms,
 * a table of accepted symbols generated from PhoneticSymbols, and a closing note on codes that
 * share a symbol. forCommand returns pointers into static storage that stay valid for the rest of
 * the program. general returns the overall text, and unknown commands get nullptr.
 */
#include "cli/helptext.h"

#include <algorithm>
#include <string>

#include "model/phoneticsymbols.h"

namespace HelpText {

namespace {

// Returned by general(). Its command list names the five commands forCommand answers for, and its
// exit statuses match Diagnostics' codes 0, 1 and 2.
constexpr const char *kGeneral = R"(Usage: bwl COMMAND [ARGUMENTS]

Reads and writes Lexicarium word libraries (.bwl files).

Commands:
  info FILE                    show a library's header and count its entries
  export FILE [-o OUT.csv]     write a library's entries as CSV
  import IN -o FILE.bwl        make a new library from a CSV, TSV or word list
  new FILE                     make an empty library
  help [COMMAND]               show this help, or a command's

'bwl help COMMAND' or 'bwl COMMAND --help' tells more about a command.

Errors are one line on standard error, "bwl: FILE: reason", or
"bwl: FILE:LINE:COLUMN: reason" for a place in a CSV file (columns count
characters, not bytes).

An output file that exists is replaced only with --force, in one step, and
never when it is the file being read or is read-only. An output that is not a
regular file (/dev/stdout, a FIFO, a device) is written directly.

Exit status: 0 on success, 1 when a file cannot be read or written or holds
wrong data, or standard output cannot be written, 2 when the command line is
wrong.
)";

// Returned as it is for "info"; this text gets no phonetic-form section.
constexpr const char *kInfo = R"(Usage: bwl info FILE

Shows the header of library FILE, converted to UTF-8: format, version,
scrambling tag, word count, category, name, author, e-mail, web site, whether
a password is set (the password itself is not shown) and body length; then
the number of entries actually read from the file.

The scrambling tag is part of the file format, not a protection: "LOCKED"
(what the program writes) means the entry data is stored scrambled by a fixed
rule that every reader undoes, any other value that it is stored plain. The
password guards only the program's library-information dialog; no library is
encrypted.

The last line says how far the entries can be trusted. When the header's
length or word count is wrong but the entry data shows without doubt what it
should be, every entry is read, a warning says so, and the exit status is 0.
When the entry data is damaged (it lacks its end mark, or yields nothing), the
entries before the damage are read and shown, a warning goes to standard error,
and the exit status is 1 unless --accept-damaged is given.

Options:
  --accept-damaged    exit with 0 also for a damaged library
  -h, --help          show this help
)";

// The base of the export help. withPhoneticForms appends kExportForms, the symbol table and
// kNotOneToOne after its options.
constexpr const char *kExport = R"(Usage: bwl export FILE [-o OUT.csv] [--force]

Writes the entries of library FILE as CSV in library order: UTF-8 without a
byte order mark, each line ended by LF, the header row
"word,phonetic,meaning,lesson" first. A field holding a comma, a quote, CR or
LF is put in quotes, with its quotes doubled; line breaks inside a text are
kept as they are.

Word and meaning are converted from GBK. The phonetic column holds the
transcription in the form --phonetic names (see below): by default the codes
of the phonetic font, each byte written as the character of the same number
(U+0000 to U+00FF), so that 'bwl import' gives back the same bytes.

When the file's length does not match its header, or a text holds bytes that
are not GBK (written as U+FFFD), a warning goes to standard error and the
export goes on; the exit status is 0. A library whose entry data is damaged
(see 'bwl info') is not exported, with exit status 1, unless --accept-damaged
is given: then the entries before the damage are written.

Options:
  -o, --output OUT.csv    write to OUT.csv instead of standard output
  --accept-damaged        export what can be read from a damaged library
      --phonetic FORM     the phonetic column as codes (the default) or ipa
  -f, --force             replace OUT.csv if it exists (refused otherwise);
                          FILE itself and a read-only file are never replaced
  -h, --help              show this help
)";

// The base of the import help, extended the same way with kImportForms, the table and the note.
// Its usage line continues on two indented lines.
constexpr const char *kImport = R"(Usage: bwl import IN -o FILE.bwl [--name NAME] [--category CATEGORY] [--force]
                  [--format FORMAT] [--encoding ENCODING] [--phonetic FORM]
                  [--strict] [--replace-unstorable]

Makes a new library FILE.bwl, with the header of a new library, from the
entries of the word list IN.

IN is CSV (RFC 4180 quoting), TSV (tab-separated, as spreadsheets copy) or a
plain list of lines (the word, then optionally a tab or a comma and the
meaning). The extension (.csv, .tsv) or else the first lines tell which;
--format csv|tsv|lines says it outright. Lines end with LF or CRLF; blank
lines are skipped. A line break inside a quoted field is kept as it is.

The encoding is UTF-8 (with or without a byte order mark), UTF-16 with a byte
order mark, or GBK (read as GB18030): text that is valid UTF-8 is taken as
UTF-8, anything else as GBK. --encoding utf-8|utf-16|gbk|gb18030 says it
outright. The report names the encoding used.

The first row may name the columns, in any order and case, in English or in
Chinese: word/单词, phonetic/音标, meaning/词义/释义, lesson/课号/课 (and a
few more). Without such a row the order is word, phonetic, meaning, lesson.
  word      required; text that GBK can encode
  phonetic  the transcription in the form --phonetic names (see below)
  meaning   text that GBK can encode
  lesson    empty (lesson 0) or a decimal number from 0 to 65535
The library format has no escaping: no text may contain "$", and a few lesson
numbers (9216 to 9471, for one) cannot be stored.

A row that cannot be an entry is left out and the others are imported. A
report always goes to standard error: the encoding and columns used, how many
entries came in, each row left out as IN:LINE:COLUMN with what to do about
it (the first 20 in full, then a count), and the transcriptions written
otherwise than in the file ("ɛ→e in 310 entries"). With --strict the first
problem refuses the whole file and FILE.bwl is left alone.

Exit status: 0 when the library was written, with rows left out or not;
1 when no entry could be imported or IN cannot be read; 2 for a wrong
command line.

IN may be a pipe, such as /dev/stdin; it is read a piece at a time and the
entries are written as they come, so memory does not grow with the input. A
device (/dev/zero, a terminal) is refused. An input that holds more than a
library can (2147483647 bytes of entry data) is refused once it passes that.
The encoding is guessed from the first mebibyte.

Options:
  -o, --output FILE.bwl    the library to make (required)
      --name NAME          the library's name: at most 40 bytes in GBK
      --category CATEGORY  the library's category: at most 40 bytes in GBK
      --format FORMAT      csv, tsv or lines (guessed when not given)
      --encoding ENCODING  utf-8, utf-16, gbk or gb18030 (guessed when not given)
      --phonetic FORM      the phonetic column as codes (the default) or ipa
      --strict             refuse the whole file at its first problem
      --replace-unstorable write "?" for each character GBK cannot hold
  -f, --force              replace FILE.bwl if it exists (refused otherwise);
                           IN itself and a read-only file are never replaced
  -h, --help               show this help
)";

// Begins with a newline, so after the options, which end with one, it stands after a blank line.
constexpr const char *kExportForms = R"(
Phonetic forms (--phonetic FORM):
  codes  each byte of the phonetic font's codes as the character of the same
         number, U+0000 to U+00FF; every byte comes back as it was
  ipa    the phonetic symbols the program shows: "ˈwelkəm" for the codes
         "5welkEm"; a byte without a symbol is written as ⟨HH⟩, its two hex
         digits, which 'bwl import --phonetic ipa' reads back
)";

// The import side of the same forms: how each column value is read back into bytes.
constexpr const char *kImportForms = R"(
Phonetic forms (--phonetic FORM):
  codes  characters U+0000 to U+00FF, each stored as the byte of the same
         number, as 'bwl export' writes them by default
  ipa    phonetic symbols, as the program shows them: "ˈwelkəm" is stored as
         "5welkEm". Each symbol gives its code, ⟨HH⟩ (two hex digits) the byte
         HH, and a printable ASCII character itself, so a code may be typed as
         it is ("5" for ˈ), except the capitals the font uses as codes of
         other symbols (A B C E F I J N Q R T U V W): such a row is reported,
         never read as æ, ɑ, θ ... A character without a code is reported at
         its line and column.
)";

// Ends with a newline, so the table's first row starts on the next line.
constexpr const char *kSymbolsIntro = R"(
The symbols that ipa takes besides printable ASCII, each with its code:
)";

// Ends both texts. Its leading newline leaves a blank line after the table, whose last row always
// ends with a newline.
constexpr const char *kNotOneToOne = R"(
The symbols do not tell every code apart: 7 and 9 both show ˌ,
C and R show ɔ, U and u show u. So ipa gives back canonical codes (7, C, u):
"9aRbU" goes out as "ˌaɔbu" and comes back as "7aCbu". Use codes to keep
every byte.
)";

// Returned as it is for "new".
constexpr const char *kNew = R"(Usage: bwl new FILE [--name NAME] [--category CATEGORY] [--force]

Makes an empty library FILE with the header of a new library.

Options:
      --name NAME          the library's name: at most 40 bytes in GBK
      --category CATEGORY  the library's category: at most 40 bytes in GBK
  -f, --force              replace FILE if it exists (refused otherwise);
                           a read-only file is never replaced
  -h, --help               show this help
)";

// Returned for "help"; it lists no options.
constexpr const char *kHelp = R"(Usage: bwl help [COMMAND]

Shows the help of bwl, or of COMMAND.
)";

// Width in characters of UTF-8 text whose characters are each one column wide.
size_t width(std::string_view utf8)
{
    // Counts the bytes that are not UTF-8 continuation bytes: "ˈ 5" is four bytes but three
    // characters.
    return size_t(std::count_if(utf8.begin(), utf8.end(),
                                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The accepted symbols, each as "ˈ 5", in columns.
std::string symbolTable()
{
    // Seven entries per row, each padded to seven columns.
    constexpr size_t kPerLine = 7, kColumn = 7;
    std::string table;
    size_t n = 0;
    // acceptedSymbols must end with a null pointer. That pointer stops the loop and lets entry[1]
    // mark the last entry.
    for (const char *const *entry = PhoneticSymbols::acceptedSymbols(); *entry; ++entry) {
        const std::string text = *entry;
        // n counts the entries before this one, so entries 0, 7, 14 and so on start a row and get
        // the two-space indent.
        const bool startsLine = n++ % kPerLine == 0;
        // n now includes this entry, so the 7th, 14th and later entries end their rows. The last
        // entry also ends its row, even partway through. With 9 entries, the rows hold 7 and 2.
        const bool endsLine = n % kPerLine == 0 || !entry[1];
        // A row's last entry gets a newline instead of padding. The others get spaces up to seven
        // columns, so "ˈ 5" gets four.
        const std::string padding = endsLine ? "\n" : std::string(kColumn - width(text), ' ');
        table += (startsLine ? "  " : "") + text + padding;
    }
    return table;
}

std::string withPhoneticForms(const char *text, const char *forms)
{
    // Order: the command's text, its forms, the intro, the table, then the note on shared symbols.
    return std::string(text) + forms + kSymbolsIntro + symbolTable() + kNotOneToOne;
}

} // namespace

const char *general()
{
    // A string literal, so the pointer stays valid.
    return kGeneral;
}

const char *forCommand(std::string_view command)
{
    // "info" returns before the statics below, so asking for it never builds the composed texts.
    if (command == "info")
        return kInfo;
    // Function-local statics are built on the first call that gets past "info", once for the whole
    // program, even with threads. The pointers from c_str() stay valid after return.
    static const std::string exportText = withPhoneticForms(kExport, kExportForms);
    static const std::string importText = withPhoneticForms(kImport, kImportForms);
    if (command == "export")
        return exportText.c_str();
    if (command == "import")
        return importText.c_str();
    if (command == "new")
        return kNew;
    if (command == "help")
        return kHelp;
    // Any other name, an empty one included, gives nullptr.
    return nullptr;
}

} // namespace HelpText
