// Starts the Windows program given on the command line, takes it through
// every screen its menu opens (the pictures decoded and drawn on the way),
// and closes it. Checks that it came up, that every library it had loaded
// at the end of the visit came from Windows' own folders, none from the
// program's folder, and that it ended with status 0. Prints each failed case
// and exits non-zero if there was one.
//
//   visit_check.exe PROGRAM

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwctype>
#include <string>
#include <thread>
#include <vector>

#include "checks.h"
#include "layout/menu.h"

namespace {

using checks::check;
using checks::failures;
using checks::narrow;

std::wstring lowerCase(std::wstring text)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
    return text;
}

std::wstring folderOf(const std::wstring& path)
{
    return lowerCase(path.substr(0, path.find_last_of(L"\\/") + 1));
}

// The program's main window, once it shows.
HWND mainWindowOf(DWORD process)
{
    const std::vector<HWND> forms = checks::windowsOf(process, L"TForm1", true);
    return forms.empty() ? nullptr : forms.front();
}

// Every item of the window's menu but Exit, which would ask a question. The
// menu lives in the program's process, out of this one's reach: the window
// numbers its items from 1000 in menu order.
void visitEveryScreen(HWND window)
{
    constexpr int firstMenuId = 1000;
    int id = firstMenuId;
    for (const layout::Menu& menu : layout::mainMenu)
        for (const layout::MenuItem& item : menu.items) {
            if (item.name != "Exit1") {
                DWORD_PTR answer = 0;
                const bool answered =
                    SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0, SMTO_ABORTIFHUNG, 20000, &answer);
                check(answered, "the program answers \"" + std::string(item.caption) + "\"");
            }
            ++id;
        }
}

// The libraries the program has loaded, by their full paths.
std::vector<std::wstring> librariesOf(DWORD process)
{
    std::vector<std::wstring> paths;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE)
        return paths;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module))
        paths.emplace_back(module.szExePath);
    CloseHandle(snapshot);
    return paths;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: visit_check PROGRAM\n");
        return 2;
    }
    const std::wstring program = argv[1];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        check(false, "the program starts (error " + std::to_string(GetLastError()) + ")");
        return 1;
    }

    // Its window, or its end, whichever comes first.
    HWND window = nullptr;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(window = mainWindowOf(started.dwProcessId)) && std::chrono::steady_clock::now() < deadline
           && WaitForSingleObject(started.hProcess, 20) == WAIT_TIMEOUT) {
    }
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(started.hProcess, &status);
    check(window != nullptr, "the window comes up (the program's status: " + std::to_string(status) + ")");
    if (window) {
        visitEveryScreen(window);

        wchar_t windows[MAX_PATH]{};
        GetWindowsDirectoryW(windows, MAX_PATH);
        const std::wstring programFolder = folderOf(program);
        const std::vector<std::wstring> libraries = librariesOf(started.dwProcessId);
        check(libraries.size() > 1, "the program's libraries are listed (" + std::to_string(libraries.size()) + ")");
        bool imagingComponent = false;
        for (const std::wstring& path : libraries) {
            const std::wstring folder = folderOf(path);
            const std::wstring name = lowerCase(path.substr(folder.size()));
            std::printf("loaded: %s\n", narrow(path).c_str());
            if (name == L"windowscodecs.dll")
                imagingComponent = true;
            if (folder == programFolder && name.ends_with(L".dll"))
                check(false, narrow(path) + " is taken from beside the program");
            else if (folder == programFolder)
                continue;  // the program itself
            else if (!folder.starts_with(lowerCase(windows)))
                check(false, narrow(path) + " lies outside Windows' folders");
        }
        check(imagingComponent, "the Imaging Component was loaded to decode the pictures");

        PostMessageW(window, WM_CLOSE, 0, 0);
        WaitForSingleObject(started.hProcess, 60000);
        GetExitCodeProcess(started.hProcess, &status);
        check(status == 0, "the program ends with status 0 (it ended with " + std::to_string(status) + ")");
    } else {
        TerminateProcess(started.hProcess, 1);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return failures == 0 ? 0 : 1;
}
