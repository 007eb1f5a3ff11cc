// The host's messages laid out for a terminal of 80 columns, and for a
// file read in one: no line is wider than 79.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_MESSAGE_LINES_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_MESSAGE_LINES_H

#include <string>

// The widest line the host writes.
const int kMostColumns = 79;

// text, its lines apart by "\n", laid out for lines of at most
// kMostColumns, each ending in "\n": the first begins with prefix and
// every other with two blanks. The first line, when too wide, breaks after
// its last ": " that fits, so that no Windows path is cut (a file name
// holds no colon), else at its last blank that fits; a word wider than a
// line gets one of its own. Every other line of text is a line of its own,
// such as a command to paste, and stays whole however wide it is.
std::string MessageLines(const std::string& prefix, const std::string& text);

#endif
