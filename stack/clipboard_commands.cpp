// "Copy Number" and "Paste Number": whole numbers to and from the clipboard, without
// passing through an edit field, which takes long numbers slowly.
#include <cstring>
#include <memory>
#include <string>

#include "resources/resource_ids.h"
#include "stack/argument_list.h"
#include "stack/pasted_number.h"

void ArgumentList::copyNumber()
{
    if (count == 0)
        return;
    std::unique_ptr<char[]> text(renderWhole(arguments[selectedOrTopRow()]));
    putTextOnClipboard(mainDialog, text.get(), std::strlen(text.get()));
}

// Checked and refused as a typed number is: "Invalid Number" for text "Enter" would
// refuse, "Result too large" beyond the budget, and nothing changes.
void ArgumentList::pasteNumber()
{
    showWaitCursor();
    pushNumberText(withoutGrouping(clipboardText(mainDialog)).c_str());
    showArrowCursor();
}
