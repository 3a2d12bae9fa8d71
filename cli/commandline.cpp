/*
 * Sorts a command's arguments into option values, keyed by long name, and operands. parse walks
 * the arguments once, resolves each option by its long or short name, and lets take either record
 * a flag or consume the next argument as the option's value. has, value and operands then read
 * what parse stored.
 */
#include "cli/commandline.h"

CommandLine::CommandLine(std::vector<Option> options) : m_options(std::move(options))
{
    m_options.push_back({"help", 'h', false});
}

std::string CommandLine::value(const std::string &name) const
{
    const auto it = m_values.find(name);
    return it == m_values.end() ? std::string() : it->second;
}

const CommandLine::Option *CommandLine::findLong(const std::string &name) const
{
    for (const Option &option : m_options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

const CommandLine::Option *CommandLine::findShort(char name) const
{
    for (const Option &option : m_options) {
        if (option.shortName != '\0' && option.shortName == name)
            return &option;
    }
    return nullptr;
}

bool CommandLine::take(const Option &option, const std::vector<std::string> &args, size_t *i,
                       std::string *error)
{
    if (!option.takesValue) {
        // Inserting an empty value is what makes has() true for a flag.
        m_values[option.name];
        return true;
    }
    // With args {"-o"}, 0 + 1 >= 1, so the missing value becomes an error instead of a read past
    // the end.
    if (*i + 1 >= args.size()) {
        *error = "option '" + args[*i] + "' needs a value";
        return false;
    }
    // Advancing the caller's index stops the value from being parsed again. A repeated option
    // keeps its last value.
    m_values[option.name] = args[++*i];
    return true;
}

bool CommandLine::parse(const std::vector<std::string> &args, std::string *error)
{
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            m_operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const bool isLong = arg[1] == '-';
        // For "--name=N", equals is 6 and name is "name". Without "=", equals - 2 wraps around and
        // substr takes the rest of the argument.
        const size_t equals = isLong ? arg.find('=') : std::string::npos;
        const std::string name = isLong ? arg.substr(2, equals - 2) : std::string();
        // Only two-character short options exist, so "-ofile" is reported as unknown.
        const Option *option = isLong ? findLong(name) : (arg.size() == 2 ? findShort(arg[1]) : nullptr);
        if (!option) {
            *error = "unknown option '" + arg + "'";
            return false;
        }
        if (equals == std::string::npos) {
            if (!take(*option, args, &i, error))
                return false;
        } else if (option->takesValue) {
            m_values[option->name] = arg.substr(equals + 1);
        } else {
            *error = "option '--" + name + "' takes no value";
            return false;
        }
    }
    return true;
}
