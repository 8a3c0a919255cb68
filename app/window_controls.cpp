// The controls of the main window and the Data window that stack/ and datawindow/
// show the calculator in, by their resource ids (built natively too, for the tests).
#include "resources/resource_ids.h"
#include "stack/window_services.h"

const int kArgumentField = IDC_ARGUMENT;
const int kArgumentListBox = IDC_ARGUMENT_LIST;
const int kLastArgumentField = IDC_LAST_ARGUMENT;
const int kStatisticsButtons[3] = {IDC_AVERAGE, IDC_SUM, IDC_STANDARD_DEVIATION};
const int kDataListBox = IDC_DATA_LIST;
