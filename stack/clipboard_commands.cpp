// "Copy Number" and "Paste Number": whole numbers to and from the clipboard, without
// passing through an edit field, which takes long numbers slowly.
#include <utility>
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
    const int row = selectedListRow(mainDialog, IDC_ARGUMENT_LIST);
    std::unique_ptr<char[]> text(renderWhole(arguments[row >= 0 ? row : count - 1]));
    putTextOnClipboard(mainDialog, text.get(), std::strlen(text.get()));
}

// Checked and refused as a typed number is: "Invalid Number" for text "Enter" would
// refuse, "Result too large" beyond the budget, and nothing changes.
void ArgumentList::pasteNumber()
{
    showWaitCursor();
    const std::string text = withoutGrouping(clipboardText(mainDialog));
    if (isNumberText(text.c_str())) {
        BigNumber pasted(text.c_str());
        if (!refusesToHold(pasted.length))
            push(std::move(pasted));
    } else {
        showError(mainDialog, "Invalid Number");
    }
    showArrowCursor();
}
