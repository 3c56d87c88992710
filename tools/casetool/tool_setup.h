// What casetool and its PDF printer share before they run a command: the program folder,
// messages to stderr, and the program's end as the tool's exit.
#pragma once

#include <string>
#include <vector>

namespace casetool {

// Takes "--program-dir DIR" out of argv[first...] and returns the rest; without it the
// program folder is the tool's own.
std::vector<std::string> setUpTool(int argc, char** argv, int first);

// The folder of the running executable.
std::string ownDir();

} // namespace casetool
