// Sequences of keys on the stand-in windows, as the user presses them: typed texts,
// Return, and the keys of the main window (app/key_commands.h), looked up by the
// names the menus and Help > Keys give them; "Retrieve" and "Load" click the Data
// window's buttons. Each case gives the rows and "Last Argument" it leaves, and the
// messages it shows.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/key_commands.h"
#include "datawindow/data_window_fixture.h"

namespace {

const char kPi25[] = "3.141592653589793238462643e0";
const char kE25[] = "2.718281828459045235360287e0";

struct KeySequence {
    const char* name;
    std::vector<std::string> steps;  // a key's name, "Return", or else a text typed over the field's
    std::vector<std::string> rows;
    std::string lastArgument;
    std::vector<std::string> errors;
};

const KeySequence kSequences[] = {
    // Operators from the keypad and their shortcuts, with a typed number and without.
    {"keypad plus enters the typed number", {"5", "Return", "3", "Num +"}, {"8"}, "8", {}},
    {"an entered number is not entered again", {"5", "Return", "3", "Return", "Num +"}, {"8"}, "8", {}},
    {"an empty field only applies", {"7", "Return", "2", "Return", "", "Num -"}, {"5"}, "5", {}},
    {"keypad minus", {"7", "Return", "2", "Num -"}, {"5"}, "5", {}},
    {"keypad times", {"12.5", "Return", "-4", "Num *"}, {"-50"}, "-50", {}},
    {"keypad divide", {"1", "Return", "4", "Num /"}, {".25"}, ".25", {}},
    {"power", {"2", "Return", "10", "F3"}, {"1024"}, "1024", {}},
    {"root", {"8", "Return", "3", "Shift+F3"}, {"2"}, "2", {}},
    {"square", {"12", "F2"}, {"144"}, "144", {}},
    {"square root", {"9", "Shift+F2"}, {"3"}, "3", {}},
    {"factorial", {"5", "Ctrl+Shift+1"}, {"120"}, "120", {}},
    {"reciprocal", {"4", "Ctrl+1"}, {".25"}, ".25", {}},
    {"square of the top when nothing is typed", {"3", "Return", "4", "Return", "F2"}, {"3", "16"}, "16", {}},
    {"an operator short of operands keeps the entered number", {"5", "Num +"}, {"5"}, "",
     {"Not enough arguments"}},
    {"an empty stack and field", {"Num *"}, {}, "", {"Not enough arguments"}},
    // Invalid typed texts: the message, and nothing else.
    {"invalid text before an operator", {"2", "Return", "3", "Return", "abc", "Num +"}, {"2", "3"}, "",
     {"Invalid Number"}},
    {"invalid text before a generator", {"1e-5", "Ctrl+P"}, {}, "", {"Invalid Number"}},
    {"invalid text then a valid one", {"2", "Return", "1.2.3", "Num +", "3", "Num +"}, {"5"}, "5",
     {"Invalid Number"}},
    // Generators and the stack's own commands.
    {"pi", {"Ctrl+P"}, {kPi25}, "", {}},
    {"pi after a typed number", {"2", "Ctrl+P"}, {"2", kPi25}, "", {}},
    {"e", {"Ctrl+E"}, {kE25}, "", {}},
    {"Copy", {"1", "Return", "Ctrl+Return"}, {"1", "1"}, "", {}},
    {"Copy does not enter", {"1", "Return", "2", "Ctrl+Return"}, {"1", "1"}, "", {}},
    {"Delete", {"1", "Return", "2", "Return", "Ctrl+Backspace"}, {"1"}, "", {}},
    {"Delete on an empty stack", {"Ctrl+Backspace"}, {}, "", {}},
    // Undo and redo after each kind of command.
    {"undo Enter", {"4", "Return", "Ctrl+Z"}, {}, "", {}},
    {"undo Delete", {"1", "Return", "2", "Return", "Ctrl+Backspace", "Ctrl+Z"}, {"1", "2"}, "", {}},
    {"undo Copy", {"4", "Return", "Ctrl+Return", "Ctrl+Z"}, {"4"}, "", {}},
    {"undo a two-operand operator", {"5", "Return", "3", "Return", "Num +", "Ctrl+Z"}, {"5", "3"}, "", {}},
    {"undo a typed number and its operator at once", {"5", "Return", "3", "Num +", "Ctrl+Z"}, {"5"}, "", {}},
    {"undo a one-operand operator", {"16", "Return", "Shift+F2", "Ctrl+Z"}, {"16"}, "", {}},
    {"undo two operators", {"2", "Return", "3", "Num *", "F2", "Ctrl+Z", "Ctrl+Z"}, {"2"}, "", {}},
    {"undo pi", {"7", "Return", "Ctrl+P", "Ctrl+Z"}, {"7"}, "", {}},
    {"undo Rand", {"Ctrl+R", "Ctrl+Z"}, {}, "", {}},
    {"undo everything", {"1", "Return", "2", "Num +", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"}, {}, "", {}},
    {"undo with nothing to undo", {"Ctrl+Z", "Ctrl+Y"}, {}, "", {}},
    {"redo an operator", {"5", "Return", "3", "Return", "Num +", "Ctrl+Z", "Ctrl+Y"}, {"8"}, "8", {}},
    {"redo a Delete", {"1", "Return", "2", "Return", "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Y"}, {"1"}, "", {}},
    {"redo twice", {"2", "Return", "3", "Num *", "F2", "Ctrl+Z", "Ctrl+Z", "Ctrl+Y", "Ctrl+Y"}, {"36"}, "36", {}},
    {"Last Argument goes back with the stack", {"16", "Return", "Shift+F2", "F2", "Ctrl+Z"}, {"4"}, "4", {}},
    {"a new command forgets the redo", {"1", "Return", "2", "Return", "Ctrl+Z", "3", "Return", "Ctrl+Y"},
     {"1", "3"}, "", {}},
    {"a refused operator leaves only its typed number to undo", {"1", "Return", "0", "Num /", "Ctrl+Z"}, {"1"}, "",
     {"Division by zero"}},
    {"a refused operator is no change to undo", {"1", "Return", "0", "Return", "Num /", "Ctrl+Z"}, {"1"}, "",
     {"Division by zero"}},
    {"undo after redo", {"1", "Return", "2", "Num +", "Ctrl+Z", "Ctrl+Y", "Ctrl+Z"}, {"1"}, "", {}},
    // The Stack menu's keys. Those that work on the stack's numbers enter a typed one
    // first, as an operator does; Clear Stack, like Delete, does not.
    {"Swap", {"1", "Return", "2", "Return", "F4"}, {"2", "1"}, "", {}},
    {"3 - 7 with 7 on the stack", {"7", "Return", "3", "F4", "Num -"}, {"-4"}, "-4", {}},
    {"undo a typed number and its Swap at once", {"7", "Return", "3", "F4", "Ctrl+Z"}, {"7"}, "", {}},
    {"redo a Swap", {"7", "Return", "3", "F4", "Ctrl+Z", "Ctrl+Y"}, {"3", "7"}, "", {}},
    {"Swap short of arguments keeps the entered number", {"1", "F4"}, {"1"}, "", {"Not enough arguments"}},
    {"Roll Down", {"1", "Return", "2", "Return", "3", "Ctrl+Down"}, {"3", "1", "2"}, "", {}},
    {"Roll Up", {"1", "Return", "2", "Return", "3", "Ctrl+Up"}, {"2", "3", "1"}, "", {}},
    {"undo Roll Up", {"1", "Return", "2", "Return", "Ctrl+Up", "Ctrl+Z"}, {"1", "2"}, "", {}},
    {"Over", {"1", "Return", "2", "Shift+F4"}, {"1", "2", "1"}, "", {}},
    {"Pick the selected row", {"1", "Return", "2", "Return", "Select 0", "3", "Insert"}, {"1", "2", "3", "1"}, "", {}},
    {"Pick without a selection", {"1", "Return", "Insert"}, {"1"}, "", {"Not enough arguments"}},
    {"Negate a typed number", {"5", "F9"}, {"-5"}, "", {}},
    {"Negate zero", {"0", "F9"}, {"0"}, "", {}},
    {"Last Operands", {"5", "Return", "3", "Num -", "Ctrl+Shift+O"}, {"2", "5", "3"}, "2", {}},
    {"Last Operands after undo", {"5", "Return", "3", "Num -", "Ctrl+Z", "Ctrl+Shift+O"}, {"5"}, "",
     {"Not enough arguments"}},
    {"Clear Stack does not enter", {"1", "Return", "2", "Ctrl+Shift+Del"}, {}, "", {}},
    {"undo Clear Stack", {"1", "Return", "2", "Return", "Ctrl+Shift+Del", "Ctrl+Z"}, {"1", "2"}, "", {}},
    // The statistics and the Data window.
    {"Sum", {"1", "Return", "2", "Return", "F8", "Retrieve", "F5"}, {"1", "2", "3"}, "3", {}},
    {"Avg after a typed number", {"1", "Return", "3", "Return", "F8", "Retrieve", "7", "F6"}, {"1", "3", "7", "2"}, "2", {}},
    {"stddev", {"1", "Return", "3", "Return", "F8", "Retrieve", "F7"}, {"1", "3", "1.414213562373095048801688e0"},
     "1.414213562373095048801688e0", {}},
    {"Sum short of data", {"1", "Return", "F8", "Retrieve", "F5"}, {"1"}, "", {"Not enough data"}},
    // Their buttons are greyed while the Data window is closed: so are their keys.
    {"Avg without the Data window enters nothing", {"7", "F6"}, {}, "", {}},
    {"Sum and stddev without the Data window", {"1", "Return", "2", "F5", "F7"}, {"1"}, "", {}},
    {"undo Sum", {"1", "Return", "2", "Return", "F8", "Retrieve", "F5", "Ctrl+Z"}, {"1", "2"}, "", {}},
    {"undo Load", {"1", "Return", "2", "Return", "F8", "Retrieve", "Load", "Load", "Ctrl+Z"}, {"1", "2", "2"}, "",
     {}},
    {"redo Load", {"4", "Return", "F8", "Retrieve", "Load", "Ctrl+Z", "Ctrl+Y"}, {"4", "4"}, "", {}},
};

void PrintTo(const KeySequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

const KeyBinding* bindingNamed(const std::string& keys)
{
    for (size_t i = 0; i < kKeyBindingCount; ++i)
        if (keys == kKeyBindings[i].keys)
            return &kKeyBindings[i];
    return nullptr;
}

class KeySequenceTest : public DataWindowTest, public ::testing::WithParamInterface<KeySequence> {
protected:
    void press(const std::string& step)
    {
        if (step == "Return") {
            list.enterArgument();
        } else if (step == "Retrieve" || step == "Load") {
            click(step == "Retrieve" ? IDC_RETRIEVE : IDC_LOAD);
        } else if (step.rfind("Select ", 0) == 0) {
            window().selectedRow[IDC_ARGUMENT_LIST] = std::stoi(step.substr(7));
        } else if (const KeyBinding* binding = bindingNamed(step)) {
            EXPECT_TRUE(runKeyCommand(list, binding->commandId)) << step;
            if (binding->commandId == IDK_DATA)
                standin::handleDataRequests(1);  // the new window attaches
        } else {
            // Typed over the selected text; the field tells its window it changed.
            window().fieldText[IDC_ARGUMENT] = step;
            list.argumentEdited = true;
        }
    }
};

TEST_P(KeySequenceTest, LeavesTheRowsLastArgumentAndMessages)
{
    const KeySequence& sequence = GetParam();
    for (const std::string& step : sequence.steps)
        press(step);
    EXPECT_EQ(rows(), sequence.rows);
    EXPECT_EQ(renderedStack(), sequence.rows);
    EXPECT_EQ(lastArgument(), sequence.lastArgument);
    EXPECT_EQ(window().errors, sequence.errors);
    EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySequenceTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<KeySequence>& testInfo) {
                             return "case" + std::to_string(testInfo.index);
                         });

// Every key runs a command of its own, and no two keys are the same.
TEST(KeyBindings, AreDistinctAndEachRunsACommand)
{
    for (size_t i = 0; i < kKeyBindingCount; ++i) {
        for (size_t j = i + 1; j < kKeyBindingCount; ++j) {
            const bool sameKey = kKeyBindings[i].virtualKey == kKeyBindings[j].virtualKey &&
                                 kKeyBindings[i].modifiers == kKeyBindings[j].modifiers;
            EXPECT_FALSE(sameKey) << kKeyBindings[i].keys << " and " << kKeyBindings[j].keys;
            EXPECT_NE(kKeyBindings[i].commandId, kKeyBindings[j].commandId) << kKeyBindings[i].keys;
        }
    }
}

// The keys an edit field needs for its text are not taken, but for Ctrl+C and Ctrl+Z,
// which the main window hands back to a field with a selection or typed text.
TEST(KeyBindings, LeaveTheEditFieldsTheirKeys)
{
    const struct {
        int key;
        int modifiers;
    } fieldKeys[] = {{kKeyV, kControl}, {'X', kControl}, {'A', kControl}, {kKeyBackspace, kPlain},
                     {kKeyReturn, kPlain}, {'H', kControl}, {0x2E /* Delete */, kPlain}};
    for (const auto& fieldKey : fieldKeys)
        for (size_t i = 0; i < kKeyBindingCount; ++i)
            EXPECT_FALSE(kKeyBindings[i].virtualKey == fieldKey.key && kKeyBindings[i].modifiers == fieldKey.modifiers)
                << kKeyBindings[i].keys;
}

// The menus name each item's key in the resource script; they must be the keys that run it.
TEST(KeyBindings, AreTheKeysTheMenusName)
{
    const std::string source = __FILE__;
    std::ifstream script(source.substr(0, source.rfind("tests/")) + "resources/sorvex.rc");
    ASSERT_TRUE(script.good());
    const std::string item = "MENUITEM \"";
    const std::string keysAfter = "\\t";  // the script's escape of the tab before the keys
    int named = 0;
    for (std::string line; std::getline(script, line);) {
        const size_t start = line.find(item);
        const size_t tab = line.find(keysAfter);
        if (start == std::string::npos || tab == std::string::npos)
            continue;
        std::string command = line.substr(start + item.size(), tab - start - item.size());
        command.erase(std::remove(command.begin(), command.end(), '&'), command.end());
        const size_t keysStart = tab + keysAfter.size();
        const std::string keys = line.substr(keysStart, line.find('"', keysStart) - keysStart);
        const KeyBinding* binding = bindingNamed(keys);
        ASSERT_NE(binding, nullptr) << keys;
        EXPECT_EQ(binding->command, command);
        ++named;
    }
    EXPECT_EQ(named, 25) << "Undo, Redo, Copy Number, Paste Number, the eight of the Stack menu, the six Integer items "
                            "with a key, ln, log10, exp, 10^x, Sine, Cosine and Tangent";
}

// The README's table of keys, row by row: the keys' names and their commands, as
// Help > Keys lists them ("F5, F6, F7" names three keys, Edit > Undo the command Undo,
// Integer > Mod the command Mod).
std::vector<std::pair<std::string, std::string>> readmeKeys()
{
    const std::string source = __FILE__;
    std::ifstream readme(source.substr(0, source.rfind("tests/")) + "README.md");
    const auto items = [](std::string cell) {
        std::vector<std::string> names;
        cell.erase(std::remove(cell.begin(), cell.end(), '"'), cell.end());
        const size_t menu = cell.rfind(" > ");  // Edit > Undo, Functions > ln
        if (menu != std::string::npos)
            cell.erase(0, menu + 3);
        for (size_t start = 0, comma; start <= cell.size(); start = comma + 2) {
            comma = cell.find(", ", start);
            if (comma == std::string::npos)
                comma = cell.size();
            names.push_back(cell.substr(start, comma - start));
        }
        return names;
    };
    std::vector<std::pair<std::string, std::string>> keys;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| Key | Command |", 0) == 0) {
            inTable = true;
        } else if (inTable && line.rfind("| ", 0) == 0) {
            const size_t second = line.find(" | ", 2);
            const std::vector<std::string> names = items(line.substr(2, second - 2));
            const std::vector<std::string> commands = items(line.substr(second + 3, line.find(" | ", second + 3) - second - 3));
            EXPECT_EQ(names.size(), commands.size()) << line;
            for (size_t i = 0; i < names.size() && i < commands.size(); ++i)
                keys.emplace_back(names[i], commands[i]);
        } else if (inTable && line.rfind("|---", 0) != 0) {
            break;
        }
    }
    return keys;
}

// Help > Keys lists Return and then the table in its order: the README's table, key for
// key, in the same order.
TEST(KeyBindings, AreTheReadmesTableInItsOrder)
{
    std::vector<std::pair<std::string, std::string>> listed{{kDefaultButtonKey.keys, kDefaultButtonKey.command}};
    for (size_t i = 0; i < kKeyBindingCount; ++i)
        listed.emplace_back(kKeyBindings[i].keys, kKeyBindings[i].command);
    EXPECT_EQ(readmeKeys(), listed);
}

TEST_F(StackTest, AnUnknownCommandIsNoKey)
{
    EXPECT_FALSE(runKeyCommand(list, IDC_PLUS));
    EXPECT_FALSE(runKeyCommand(list, IDM_ABOUT));
}

}  // namespace
