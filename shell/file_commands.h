// The file side of New, Open and Save As, and the main window's file commands built on them.
#pragma once

#include "case/case_record.h"
#include "case/error.h"
#include "case/messages.h"

#include <string>

namespace ard {

// The save box, then the save. Ends quietly on Cancel or any error; true when the case was
// written.
bool SaveAsData();

void NewData(VbList<PmtRec>& pmts, VbList<ChrgRec>& chrgs, VbList<DepRec>& deps, InitRec& init);

// After the Open command has put the chosen path into gFileName; a file that cannot be read
// puts previousFileName back and changes nothing else.
void OpenData(const std::string& previousFileName);

// The error reporter's save question runs Save As; installed while it lives.
class ShellSaveAs : public SaveAsCommand {
  public:
    ShellSaveAs();
    ~ShellSaveAs() override;
    bool saveAs() override;

  private:
    SaveAsCommand* previous_;
};

// "File ... has not been saved.  Do you want to save your data before " + action + "?"
MsgAnswer AskSaveBefore(const std::string& action, MsgButtons buttons);

// Before New or Open replaces an unsaved case, or Exit leaves it: Yes saves it first (Save
// As), No goes on, Cancel keeps it. False when the command must stop: Cancel, or a Save As
// that was cancelled or failed. action completes "... before " ("starting a new case").
bool SaveBeforeReplacing(const std::string& action);

// The commands of the main window.
void FileNew();
void FileOpen();
void FileSave();
void FileSaveAs();

} // namespace ard
