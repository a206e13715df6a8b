// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of a desktop program: --help, --version, and
// --controleer [MAP], which checks a content folder without opening a window.
namespace opdrachtregel {

// Handles the options before any window exists. Returns the exit code when
// the program is done, or -1 when it is to start as usual. Arguments with a
// single dash are the window toolkit's and are left to it.
int voerUit(int argc, char** argv);

// The text that --help prints.
const char* hulp();

} // namespace opdrachtregel
