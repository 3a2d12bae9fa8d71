#pragma once

#include <map>
#include <string>
#include <vector>

// The arguments of one command: options anywhere among the operands, "--" ends the
// options. An option's value follows it ("-o out.csv", "--name N") or is joined to a
// long name by "=" ("--name=N"). "--help" and "-h" are always known.
class CommandLine
{
public:
    struct Option
    {
        std::string name;        // long name without "--"
        char shortName = '\0';   // '\0' when there is none
        bool takesValue = false;
    };

    explicit CommandLine(std::vector<Option> options);

    // False with *error set (one phrase) when an option is unknown or lacks its value.
    bool parse(const std::vector<std::string> &args, std::string *error);

    bool has(const std::string &name) const { return m_values.count(name) > 0; }
    std::string value(const std::string &name) const;
    const std::vector<std::string> &operands() const { return m_operands; }

private:
    const Option *findLong(const std::string &name) const;
    const Option *findShort(char name) const;
    bool take(const Option &option, const std::vector<std::string> &args, size_t *i,
              std::string *error);

    std::vector<Option> m_options;
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_operands;
};
