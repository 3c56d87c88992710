// Opening the manual and web pages with the desktop's own programs. The windows install an
// opener that hands them to the desktop; tests install a RecordingOpener, so nothing starts.
#pragma once

#include <string>
#include <vector>

namespace ard {

class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    // False when nothing could open it (no program is set up for its kind of file).
    virtual bool openFile(const std::string& path, const std::string& workingFolder) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

DocumentOpener* setDocumentOpener(DocumentOpener* opener); // returns the previous opener
DocumentOpener* documentOpener();

// The manual. Unset, it is gProgramDir + "/manvexa.pdf".
void setHelpFile(const std::string& path);
std::string helpFile();

// Opens the manual. When it is missing or nothing opens it, an information box names its
// full path, so that it can be opened another way.
void ShowPDFHelp();

// Only http and https addresses are opened; anything else is refused (false).
bool IsWebAddress(const std::string& address);
bool OpenWebPage(const std::string& address);

class RecordingOpener : public DocumentOpener {
  public:
    RecordingOpener();
    ~RecordingOpener() override;
    bool openFile(const std::string& path, const std::string& workingFolder) override;
    void openUrl(const std::string& url) override;

    bool opens = true; // false: as a desktop with no program for the file
    std::vector<std::string> files;
    std::vector<std::string> urls;

  private:
    DocumentOpener* previous_;
};

} // namespace ard
