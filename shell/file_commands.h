// The file side of New, Open and Save As, and the main window's file commands built on them.
#pragma once

#include "case/case_record.h"

#include <string>

namespace ard {

// The save box, then the save. Ends quietly on Cancel or any error; true when the case was
// written.
bool SaveAsData();

void NewData(VbList<PmtRec>& pmts, VbList<ChrgRec>& chrgs, VbList<DepRec>& deps, InitRec& init);

// After the Open command has put the chosen path into gFileName; a file that cannot be read
// puts previousFileName back and changes nothing else.
void OpenData(const std::string& previousFileName);

// Before New or Open replaces an unsaved case: Yes saves it first (Save As), No goes on,
// Cancel keeps it. False when the command must stop: Cancel, or a Save As that was cancelled
// or failed. action completes "... before " ("starting a new case").
bool SaveBeforeReplacing(const std::string& action);

// What the core calls back into the shell: reading a case file brings the menu marks in line
// with it, and the error reporter's save question runs Save As. Installed once at start.
void InstallShellHooks();

// The commands of the main window.
void FileNew();
void FileOpen();
void FileSave();
void FileSaveAs();

} // namespace ard
