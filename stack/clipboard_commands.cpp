// "Copy Number" and "Paste Number": whole numbers to and from the clipboard, without
// passing through an edit field, which takes long numbers slowly.
#include <cstring>
#include <memory>
#include <string>

#include "stack/argument_list.h"
#include "stack/pasted_number.h"

void ArgumentList::copyNumber()
{
    if (calculator.count == 0)
        return;
    std::unique_ptr<char[]> text(renderWhole(calculator.arguments[selectedOrTopRow()]));
    putTextOnClipboard(mainDialog, text.get(), std::strlen(text.get()));
}

// Checked and refused as a typed number is: "Invalid Number" for text "Enter" would
// refuse, "Result too large" beyond the budget, and nothing changes.
void ArgumentList::pasteNumber()
{
    showWaitCursor();
    calculator.pushNumberText(withoutGrouping(clipboardText(mainDialog)).c_str());
    showArrowCursor();
}
