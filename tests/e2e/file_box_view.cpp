#include "file_box_view.h"

#include <string>

#include "resources/resource_ids.h"

namespace {

// The file name field of Wine's and Windows' Explorer-style boxes: an edit inside a
// combo box (cmb13), or a plain edit (edt1) in older layouts.
constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;

struct OwnedSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK matchOwned(HWND window, LPARAM searchAddress)
{
    OwnedSearch& search = *reinterpret_cast<OwnedSearch*>(searchAddress);
    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == search.owner) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible window owned by `owner`: the box that asks whether to replace a file.
HWND ownedBy(HWND owner)
{
    OwnedSearch search{owner, nullptr};
    EnumWindows(matchOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

bool chooseFile(SorvexWindow& sorvex, int menuId, const char* title, const std::string& path)
{
    sorvex.postMenuCommand(menuId);
    HWND box = nullptr;
    if (!SorvexWindow::waitUntil([&] { return (box = sorvex.ownedWindow(title)) != nullptr; }, kWaitTimeout))
        return false;
    HWND name = GetDlgItem(box, kFileNameCombo) ? GetDlgItem(box, kFileNameCombo) : GetDlgItem(box, kFileNameEdit);
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    bool closed = SorvexWindow::waitUntil(
        [&] {
            if (HWND replace = ownedBy(box))
                PostMessageA(replace, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
            return !IsWindow(box) || !IsWindowVisible(box);
        },
        kWaitTimeout);
    // The command runs on once the box has gone; a posted marker is handled after it,
    // or inside an "Error!" box it shows.
    sorvex.flush();
    return closed;
}

// While a command computes, the main window turns every other command away, About
// among them: once an About box comes, the command has ended. The box goes at once.
bool awaitCommandEnd(SorvexWindow& sorvex)
{
    HWND about = nullptr;
    SorvexWindow::waitUntil(
        [&] {
            sorvex.postMenuCommand(IDM_ABOUT);
            sorvex.flush();
            return (about = sorvex.ownedWindow("About Sorvex")) != nullptr;
        },
        kWaitTimeout);
    if (about)
        PostMessageA(about, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return about && SorvexWindow::waitUntil([&] { return !IsWindow(about); }, kWaitTimeout);
}

ErrorBox takeErrorBox(SorvexWindow& sorvex)
{
    ErrorBox shown;
    if (HWND box = sorvex.ownedWindow("Error!")) {
        shown = readErrorBox(box);
        SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }
    return shown;
}

std::string newTemporaryFolder()
{
    char temporary[MAX_PATH];
    GetTempPathA(MAX_PATH, temporary);
    for (unsigned n = GetTickCount();; ++n) {
        std::string folder = std::string(temporary) + "sorvex-e2e-" + std::to_string(n);
        if (CreateDirectoryA(folder.c_str(), nullptr))
            return folder;
    }
}
