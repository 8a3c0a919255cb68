// sorvexc: the calculator of Sorvex in a terminal and in scripts. It runs its tokens
// left to right on an empty stack, as the program runs its buttons, and prints the stack.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "calculator/command_table.h"
#include "calculator/held_digit_budget.h"
#include "calculator/number_file.h"
#include "console/interrupt.h"
#include "console/session.h"
#include "console/system.h"

namespace {

constexpr int kFailedStatus = 1;  // a token or the output could not be carried out
constexpr int kUsageStatus = 2;   // the command line itself is wrong

constexpr char kVersion[] = "sorvexc 1.0.0.1";

// Columns of the help's tables.
constexpr int kTokenColumn = 22;  // characters

// What the command line asked for. readCommandLine fills it, and runInvocation then reads the
// tokens from the script or standard input when none were given.
struct Invocation {
    OutputForm form;
    const char* scriptPath = nullptr;
    const char* outputPath = nullptr;
    std::vector<const char*> tokens;
    bool help = false;
    bool version = false;
};

// Reports on standard error and returns kUsageStatus, so a caller can return its result directly.
int usageError(const std::string& complaint)
{
    std::fprintf(stderr, "sorvexc: %s\nTry 'sorvexc --help'.\n", complaint.c_str());
    return kUsageStatus;
}

// The left text is padded to kTokenColumn - 2 = 20 characters after a two-space indent, so the
// right text starts at column 22; a left text of 20 characters or more pushes the right text along
// with no space between.
void printRow(const std::string& left, const std::string& right)
{
    std::printf("  %-*s%s\n", kTokenColumn - 2, left.c_str(), right.c_str());
}

void printHelp()
{
    std::printf(
        "Usage: sorvexc [OPTIONS] [TOKENS...]\n"
        "Runs the tokens left to right on an empty stack, in reverse Polish order, and\n"
        "prints the stack, bottom first, one number per line. With no tokens it reads them\n"
        "from standard input, or from FILE with -f: tokens are separated by white space and\n"
        "line ends, and # starts a comment to the end of the line.\n"
        "\n"
        "A token is a number as \"Enter\" accepts it (-12.5, .05, 1000000, 7e600), which is\n"
        "pushed; a command; or a setting, which holds for the tokens after it.\n"
        "\n"
        "Commands (token, and the button of Sorvex that does the same):\n");
    // Commands without a token are left out. Each alias with the same id is listed after the
    // command's own token, separated by a comma.
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const Command& command = kCommands[i];
        if (!command.token)
            continue;
        std::string tokens = command.token;
        for (std::size_t a = 0; a < kTokenAliasCount; ++a)
            if (kTokenAliases[a].id == command.id)
                tokens += std::string(", ") + kTokenAliases[a].token;
        printRow(tokens, std::string("\"") + command.name + "\"");
    }
    std::printf(
        "The statistics sum, avg and stddev work on the whole stack as the Data window's\n"
        "list: the stack stays, and the result is pushed on top of it. dup, drop, undo and\n"
        "redo on a stack without a number to take do nothing, as their buttons.\n"
        "swap, rolldown, rollup, over, pick, clear, neg and lastargs are the Stack menu's:\n"
        "N pick takes N off the stack and copies the N-th number from the top (1 the top)\n"
        "in its place; lastargs pushes again the operands the last operator took, as they\n"
        "were; clear empties the stack, which undo fills again.\n"
        "The integer commands (the items of Sorvex's Integer menu) take whole numbers and\n"
        "are exact: x y mod and x y idiv give the floored mod (of y's sign) and quotient,\n"
        "so that (x idiv y) times y plus x mod y is x; gcd and lcm are never negative;\n"
        "x y m powmod gives x^y mod m (y >= 0); isprime pushes 1 for a probable prime\n"
        "(Baillie-PSW, exact below 2^64) and 0 otherwise; isqrt the whole part of the\n"
        "square root.\n"
        "The functions and constants (Sorvex's Functions menu) give their exact value\n"
        "correctly rounded to the precision's digits, ties to even; x y ^ with a y that\n"
        "is not whole is e^(y ln x), for x > 0.\n"
        "\n"
        "Settings:\n");
    printRow("precision=N", "digits of quotients, roots, functions, constants and rand, 0 to 10000000");
    printRow("display=N", "most digits printed of each number; 0 prints every digit");
    printRow("scientific=on|off", "print every number in scientific form");
    printRow("degrees=on|off", "angles of sin, cos, tan, asin, acos, atan in degrees");
    std::printf("\nFiles:\n");
    printRow("open=FILE", "push the numbers of FILE, a file of numbers as -o and Save Stack");
    printRow("", "write it, on top of the stack, as Sorvex's File > Open Stack does");
    std::printf("\nOptions:\n");
    printRow("-p, --precision N", "the precision to start with (default 1024)");
    printRow("-d, --display N", "the display to start with (default 0: every digit)");
    printRow("--scientific", "start with scientific on");
    printRow("-f FILE", "read the tokens from FILE");
    printRow("-o FILE", "write the stack to FILE, with every digit, as Save Stack does,");
    printRow("", "instead of printing it; FILE is replaced only once written whole");
    printRow("--help", "show this help");
    printRow("--version", "show the version");
    std::printf(
        "\n"
        "Exit status: 0 when every token ran; 1 when one could not (standard error says\n"
        "which and why, standard output gets nothing); 2 for a wrong command line; 130\n"
        "when Ctrl+C cancelled the run.\n");
}

// A lone "-", an argument not starting with '-', a negative number such as -12.5, and a command
// token beginning with '-' are all tokens and end the options; anything else starting with '-' is
// read as an option.
bool isToken(const char* argument)
{
    return argument[0] != '-' || argument[1] == '\0' || isNumberText(argument) || commandOfToken(argument);
}

// Takes the value of an option that has one; null when it is refused, which it reports.
const char* takeValue(const std::string& name, const char* value, Invocation& invocation)
{
    // message stays null for -f and -o. Their paths are only checked when the file is opened or
    // written.
    const char* message = nullptr;
    if (name == "-p" || name == "--precision")
        message = setPrecision(value);
    else if (name == "-d" || name == "--display")
        message = setDisplay(value, invocation.form);
    else if (name == "-f")
        invocation.scriptPath = value;
    else
        invocation.outputPath = value;
    // The status usageError returns is dropped here; the caller sees null and returns kUsageStatus
    // itself.
    if (message)
        usageError(name + " \"" + value + "\": " + message);
    return message ? nullptr : value;
}

// Options come first; the first token, or "--", ends them. Returns 0, or the status of
// a usage error, which it has reported.
int readCommandLine(int argc, char** argv, Invocation& invocation)
{
    // The options that take a value; --help, --version and --scientific are flags and are handled
    // before this list is consulted.
    static const char* const kValued[] = {"-p", "--precision", "-d", "--display", "-f", "-o"};
    int i = 1;
    // The loop stops at the first token and leaves i there, so the arguments from i onward become
    // the tokens.
    for (; i < argc && !isToken(argv[i]); ++i) {
        const std::string argument = argv[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (argument == "--help" || argument == "--version" || argument == "--scientific") {
            invocation.help |= argument == "--help";
            invocation.version |= argument == "--version";
            invocation.form.scientific |= argument == "--scientific";
            continue;
        }
        // "--precision=N" as well as "--precision N".
        const std::size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        // The value points into argv rather than into the local copy, so it stays valid after this
        // iteration ends.
        const char* value = equals == std::string::npos ? nullptr : argv[i] + equals + 1;
        if (std::find(std::begin(kValued), std::end(kValued), name) == std::end(kValued))
            return usageError("\"" + argument + "\": Unknown option");
        // The next argument is taken as the value whatever it looks like: "-o -p" writes to a file
        // named "-p".
        if (!value && i + 1 == argc)
            return usageError(name + ": Missing value");
        if (!takeValue(name, value ? value : argv[++i], invocation))
            return kUsageStatus;
    }
    // Everything after the options, "--" excluded, is a token, so an option placed after the first
    // token runs as a token.
    invocation.tokens.assign(argv + i, argv + argc);
    if (invocation.scriptPath && !invocation.tokens.empty())
        return usageError(std::string("-f \"") + invocation.scriptPath + "\": Tokens on the command line as well");
    return 0;
}

bool isSeparator(char c)
{
    // NUL counts as a separator, so a NUL byte in a script ends a token just as the NULs written
    // by tokensOf do.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\0';
}

// The tokens of a script, cut in place: separators and comments become NULs, and each
// token is read where it stands, a number of millions of digits without a copy.
std::vector<const char*> tokensOf(std::string& script)
{
    std::vector<const char*> tokens;
    // For an empty script, end equals c and the loop does not run; no tokens are returned.
    char* c = &script[0];
    char* const end = c + script.size();
    while (c < end) {
        // The comment is cleared up to its '\n' but not including it; the next pass turns that
        // line end into a NUL as a separator.
        if (*c == '#') {
            while (c < end && *c != '\n')
                *c++ = '\0';
        } else if (isSeparator(*c)) {
            *c++ = '\0';
        } else {
            tokens.push_back(c);
            // A token also stops at '#'. In "5#x" the token is "5", and the comment branch then
            // overwrites the '#', which ends the token's text. The last token of the script ends
            // at std::string's own terminating NUL.
            while (c < end && !isSeparator(*c) && *c != '#')
                ++c;
        }
    }
    return tokens;
}

// The whole of a script; false when it could not be read.
bool readScript(std::FILE* file, std::string& script)
{
    constexpr std::size_t kBlock = 1 << 20;  // bytes read at once
    std::vector<char> block(kBlock);
    std::size_t read;
    // The loop ends at end of file or on a read error; ferror tells the two apart.
    while ((read = std::fread(block.data(), 1, kBlock, file)) > 0)
        script.append(block.data(), read);
    return std::ferror(file) == 0;
}

// Runs the tokens and writes the stack out: the status of the run.
int runTokens(Session& session, const std::vector<const char*>& tokens, const char* outputPath)
{
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const char* message = session.run(tokens[i]);
        // Checked before the message: a cancelled command commits nothing, so a Ctrl+C ends the
        // run as interrupted whether or not a refusal was recorded, and the stack is not written.
        if (interrupted())
            return kInterruptedStatus;
        if (message) {
            // Tokens are numbered from 1 in the message.
            std::fprintf(stderr, "sorvexc: token %zu \"%s\": %s\n", i + 1, tokens[i], message);
            return kFailedStatus;
        }
    }
    // With -o the stack goes only to the file, and standard output gets nothing.
    if (outputPath) {
        const char* message = session.saveStack(outputPath);
        if (interrupted())
            return kInterruptedStatus;
        if (message) {
            std::fprintf(stderr, "sorvexc: -o \"%s\": %s\n", outputPath, message);
            return kFailedStatus;
        }
        return 0;
    }
    if (!session.writeStack(stdout)) {
        std::fprintf(stderr, "sorvexc: standard output: Cannot write\n");
        return kFailedStatus;
    }
    // A Ctrl+C that arrives while the stack is being written still ends the run with
    // kInterruptedStatus.
    return interrupted() ? kInterruptedStatus : 0;
}

// The tokens read, run, and the stack written out: the status of the run.
int runInvocation(Invocation& invocation)
{
    std::string script;
    // Only when the command line had no tokens: the script is read from -f's file, or from
    // standard input when there is no -f.
    if (invocation.tokens.empty()) {
        std::FILE* file = invocation.scriptPath ? std::fopen(invocation.scriptPath, "rb") : stdin;
        // A failed fopen and a read error give the same message, and both end the run with
        // kUsageStatus.
        const bool read = file && readScript(file, script);
        if (file && file != stdin)
            std::fclose(file);
        if (!read)
            return usageError((invocation.scriptPath ? std::string("-f \"") + invocation.scriptPath + "\""
                                                     : std::string("standard input")) +
                              ": " + kCannotOpenFile);
        // The tokens point into script, which must outlive runTokens; it does, as a local that
        // lives until this function returns.
        invocation.tokens = tokensOf(script);
    }
    Session session;
    session.form = invocation.form;
    // The calculator's limit on held digits comes from the machine's physical memory. On POSIX
    // that figure is 24 GiB when the system does not report it.
    session.calculator.maxHeldDigits = heldDigitBudget(physicalMemory());
    return runTokens(session, invocation.tokens, invocation.outputPath);
}

}  // namespace

int main(int argc, char** argv)
{
    Invocation invocation;
    // A nonzero status means readCommandLine has already reported the usage error.
    if (const int status = readCommandLine(argc, argv, invocation))
        return status;
    // When both --help and --version are given, only the help is printed.
    if (invocation.help || invocation.version) {
        if (invocation.help)
            printHelp();
        else
            std::printf("%s\n", kVersion);
        // Flushing here catches a failed write of the buffered help or version text, such as a
        // closed standard output.
        return std::fflush(stdout) == 0 ? 0 : kFailedStatus;
    }
    // Installed only for an actual run, after the command line has been read; help and version
    // never install it.
    installInterruptHandler();
    // std::bad_alloc can come from reading the script, cutting it into tokens, or rendering the
    // stack; runTokens does not catch it.
    try {
        return runInvocation(invocation);
    } catch (const std::bad_alloc&) {
        // The script itself, or the stack's rendering, did not fit; a token that does
        // not fit is refused as it runs.
        std::fprintf(stderr, "sorvexc: Not enough memory\n");
        return kFailedStatus;
    }
}
