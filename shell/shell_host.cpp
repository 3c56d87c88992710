/*
 * Keeps the installed window host behind one pointer and reads web page addresses from the
 * settings file. A host has to be set before shellHost is called, since the accessor raises an
 * error when there is none.
 */
#include "shell/shell_host.h"

#include "case/error.h"
#include "case/globals.h"
#include "platform/documents.h"
#include "platform/profile.h"

#include <filesystem>
#include <system_error>

namespace ard {

namespace {
ShellHost* gHost = nullptr;
}

// The pointer is not owned: nothing here deletes the host, so it must outlive its installation.
ShellHost* setShellHost(ShellHost* host) {
    ShellHost* old = gHost;
    gHost = host;
    return old;
}

ShellHost& shellHost() {
    if (!gHost) raiseError(91, "no windows");
    return *gHost;
}

// The error code overload makes a missing path answer false instead of throwing; a folder is false
// too.
bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string WebPageAddress(WebPage page) {
    const char* key = page == WebPage::Order  ? "Order Page"
                      : page == WebPage::Home ? "Home Page"
                                              : "Update Page";
    return GetPrivateProfileString("Web Pages", key, "", kProfileBufferSize, gIniFile);
}

void OpenProgramPage(WebPage page) {
    std::string address = WebPageAddress(page);
    if (!address.empty()) OpenWebPage(address);
}

} // namespace ard
