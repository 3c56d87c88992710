/*
 * Hands the manual and web addresses to whichever DocumentOpener is installed, through the one
 * pointer gOpener. ShowPDFHelp checks that the file exists before passing it on and explains a
 * failure in a message box, while OpenWebPage reports a refusal only by its result.
 */
#include "platform/documents.h"

#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"

#include <filesystem>

namespace ard {

namespace {
// Not owned: whoever installs an opener keeps it alive until another one, or null, takes its
// place.
DocumentOpener* gOpener = nullptr;
} // namespace

DocumentOpener* setDocumentOpener(DocumentOpener* opener) {
    DocumentOpener* old = gOpener;
    gOpener = opener;
    return old;
}

DocumentOpener* documentOpener() {
    return gOpener;
}

void setHelpFile(const std::string& path) {
    gHelpFile = path;
}

std::string helpFile() {
    return gHelpFile.empty() ? gProgramDir + "/manvexa.pdf" : gHelpFile;
}

void ShowPDFHelp() {
    withErrorTail("ShowPDFHelp", [&] {
        const std::string file = helpFile();
        // With an error code, a file system error counts as "not found" instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            MsgBox("The manual could not be opened: " + file + "\n\nThe file was not found.",
                   MsgIcon::Information, MsgButtons::Ok, kProgramTitle);
            return;
        }
        // A missing opener and one that returns false both lead to the message below.
        if (gOpener && gOpener->openFile(file, gProgramDir)) return;
        MsgBox("The manual could not be opened: " + file +
                   "\n\nNo program is set up to show PDF files; open the file with a PDF reader.",
               MsgIcon::Information, MsgButtons::Ok, kProgramTitle);
    });
}

bool IsWebAddress(const std::string& address) {
    auto startsNoCase = [&](const char* prefix) {
        std::size_t n = std::char_traits<char>::length(prefix);
        if (address.size() <= n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            char c = address[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    if (!startsNoCase("http://") && !startsNoCase("https://")) return false;
    // Unsigned, because bytes above 0x7f could otherwise be negative and be refused as control
    // characters.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool OpenWebPage(const std::string& address) {
    if (!IsWebAddress(address) || !gOpener) return false;
    gOpener->openUrl(address);
    return true;
}

RecordingOpener::RecordingOpener() : previous_(setDocumentOpener(this)) {}
RecordingOpener::~RecordingOpener() {
    // Recorders that overlap must be destroyed in reverse order of creation, or a stale opener is
    // put back.
    setDocumentOpener(previous_);
}
bool RecordingOpener::openFile(const std::string& path, const std::string&) {
    files.push_back(path);
    return opens;
}
void RecordingOpener::openUrl(const std::string& url) {
    urls.push_back(url);
}

} // namespace ard
