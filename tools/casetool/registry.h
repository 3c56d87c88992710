// casetool's commands register themselves here, one file per command, so that each
// command's owner edits only its own file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace casetool {

// args: everything after the command name, with "--program-dir DIR" already taken out.
using Command = std::function<int(const std::vector<std::string>& args)>;

struct Registrar {
    Registrar(const std::string& name, Command cmd);
};

// Extra top-level members of `casetool interest`'s JSON, written after the engine run
// (for example the penalty tables). Each writes `"name": value` pairs via the Json writer.
class Json;
using InterestSection = std::function<void(Json& out)>;
struct InterestSectionRegistrar {
    InterestSectionRegistrar(int order, InterestSection section);
};
const std::vector<std::pair<int, InterestSection>>& interestSections();

// The program folder given by --program-dir, else the tool's own folder.
const std::string& programDir();

} // namespace casetool
