// Opening the manual and web pages with the desktop's own programs. The windows install an
// opener that hands them to the desktop; tests install a RecordingOpener, so nothing starts.
#pragma once

#include <string>
#include <vector>

namespace ard {

class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    virtual void openFile(const std::string& path, const std::string& workingFolder) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

DocumentOpener* setDocumentOpener(DocumentOpener* opener); // returns the previous opener
DocumentOpener* documentOpener();

// The manual. Unset, it is gProgramDir + "/manvexa.pdf".
void setHelpFile(const std::string& path);
std::string helpFile();

// Opens the manual. A missing manual (or no opener) opens nothing and says nothing.
void ShowPDFHelp();

// Only http and https addresses are opened; anything else is refused (false).
bool IsWebAddress(const std::string& address);
bool OpenWebPage(const std::string& address);

class RecordingOpener : public DocumentOpener {
  public:
    RecordingOpener();
    ~RecordingOpener() override;
    void openFile(const std::string& path, const std::string& workingFolder) override;
    void openUrl(const std::string& url) override;

    std::vector<std::string> files;
    std::vector<std::string> urls;

  private:
    DocumentOpener* previous_;
};

} // namespace ard
