// View and Print, from the menus and from the toolbar, each take its own road of the reports.
#include "case/main_menu_state.h"
#include "shell/main_commands.h"
#include "shell_fixture.h"

#include <vector>

using namespace ard;

namespace {
class OutputRoutes : public shelltest::ShellTest {};
} // namespace

TEST_F(OutputRoutes, PrintTakesThePrinterAndViewTheScreen) {
    ScriptedMenuWindows windows;
    MenuCommand(Mnu::mnuFilePrint);
    MenuCommand(Mnu::mnuViewReports);
    ToolbarClick("Print");
    ToolbarClick("View");
    EXPECT_EQ(windows.routed, (std::vector<OutputRoute>{OutputRoute::Printer, OutputRoute::Screen,
                                                        OutputRoute::Printer, OutputRoute::Screen}));
}
