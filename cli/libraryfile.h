#pragma once

#include <ostream>
#include <string>

#include "model/wordlibfileheader.h"

class CWordLib;
class OutputFile;

// Loads and saves libraries for bwl: failures become bwl's lines on standard error,
// prefixed with the file's name, in English with the model's own text quoted.
class LibraryFile
{
public:
    explicit LibraryFile(std::ostream &err) : m_err(err) {}

    // False after printing the one error line. A file whose length does not match its
    // header still loads; the model's complaint is printed as a warning.
    // *stored receives the header as the file has it, before loading corrects it.
    bool load(const std::string &path, CWordLib *library, CWordLibFileHeader *stored = nullptr);
    // Saves to output, which the caller has checked; false after printing the one error line.
    bool save(CWordLib *library, const OutputFile &output);

private:
    std::ostream &m_err;
};
