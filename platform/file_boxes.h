// The open, save and printer set-up boxes as the core sees them. The windows install
// QtFileBoxes; tests install ScriptedFileBoxes and tell it the next file names.
//
//   FileBoxRequest r;
//   r.kind = FileBoxKind::Save; r.initialDir = gDataPath; r.defaultExt = "int";
//   r.filter = "Interest/Penalties (*.INT)|*.INT|All Files (*.*)|*.*"; r.flags = kOfnOverwritePrompt;
//   if (auto path = ShowFileBox(r)) ...   // nullopt: cancelled
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ard {

enum class FileBoxKind { Open, Save };

// The flags of the platform's file box that mean something here.
inline constexpr long kOfnOverwritePrompt = 0x2;
inline constexpr long kOfnHideReadOnly = 0x4;
inline constexpr long kOfnPathMustExist = 0x800;
inline constexpr long kOfnFileMustExist = 0x1000;

struct FileBoxRequest {
    FileBoxKind kind = FileBoxKind::Open;
    std::string title;      // empty: the box's own ("Open", "Save As")
    std::string initialDir; // empty: the folder the platform chooses
    std::string fileName;   // proposed name
    std::string defaultExt; // "int" or ".int": added to a name typed without extension
    std::string filter;     // "Description|pattern;pattern|Description|pattern..."
    long flags = 0;
};

struct PrinterBoxRequest {
    std::string title;
    long flags = 0;
};

class FileBoxes {
  public:
    virtual ~FileBoxes() = default;
    // The chosen path, or nullopt when the box is cancelled.
    virtual std::optional<std::string> showFileBox(const FileBoxRequest& request) = 0;
    // False when cancelled. Nothing is read back by the program.
    virtual bool showPrinterBox(const PrinterBoxRequest& request) = 0;
};

FileBoxes* setFileBoxes(FileBoxes* boxes); // returns the previous boxes
FileBoxes* fileBoxes();

// Through the installed boxes; with none installed every box is cancelled.
std::optional<std::string> ShowFileBox(const FileBoxRequest& request);
bool ShowPrinterBox(const PrinterBoxRequest& request);

class ScriptedFileBoxes : public FileBoxes {
  public:
    ScriptedFileBoxes();
    ~ScriptedFileBoxes() override;
    std::optional<std::string> showFileBox(const FileBoxRequest& request) override;
    bool showPrinterBox(const PrinterBoxRequest& request) override;

    void nextFileName(const std::string& path) { names.push_back(path); }
    void nextCancel() { names.push_back(std::nullopt); }
    // A name whose save fails whoever runs it: it lies under a regular file ("blocker",
    // made in folder when missing).
    void nextBlockedName(const std::string& folder);

    std::deque<std::optional<std::string>> names; // answered in order; when empty: cancelled
    std::deque<bool> printerAnswers;              // when empty: OK
    std::vector<FileBoxRequest> shown;
    std::vector<PrinterBoxRequest> printerShown;

  private:
    FileBoxes* previous_;
};

} // namespace ard
