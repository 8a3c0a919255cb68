#include "app/file_dialogs.h"

#include <commdlg.h>

namespace {

// Room for the longest path the ANSI file functions take.
constexpr DWORD kPathRoom = MAX_PATH;  // characters

std::string askFile(HWND owner, const char* title, DWORD flags, BOOL(APIENTRY* showBox)(LPOPENFILENAMEA))
{
    char path[kPathRoom] = "";
    OPENFILENAMEA box{};
    box.lStructSize = sizeof box;
    box.hwndOwner = owner;
    box.lpstrFilter = "Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
    box.lpstrFile = path;
    box.nMaxFile = kPathRoom;
    box.lpstrTitle = title;
    box.lpstrDefExt = "txt";
    // The program's current folder stays where it was, whatever folder the user visits.
    box.Flags = flags | OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return showBox(&box) ? std::string(path) : std::string();
}

}  // namespace

std::string askFileToOpen(HWND owner, const char* title)
{
    return askFile(owner, title, OFN_FILEMUSTEXIST, GetOpenFileNameA);
}

std::string askFileToSave(HWND owner, const char* title)
{
    return askFile(owner, title, OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN, GetSaveFileNameA);
}
