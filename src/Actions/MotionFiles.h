#ifndef MOTIONFILES_H
#define MOTIONFILES_H

// Readers of the motion files that hold plain numbers or command lines, and
// the one-line report of a faulty motion file. Each reader reads once, never
// past its bound, and returns "" for a sound file or the fault found. A file
// larger than any file of its format (see each reader) is not read at all:
// it is named "too large" and read like a missing one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace MotionFiles {

// The longest command line of a motion file, in characters; a longer line
// ends the reading of its file.
constexpr std::size_t kMaxCommandLineLength = 2047;

// Prints "motion file <path> <fault>" on standard error; nothing for "".
void report(const std::string& path, const std::string& fault);
// One such line per fault.
void report(const std::string& path, const std::vector<std::string>& faults);

// Exactly count numbers: the file's whitespace-separated numbers in order,
// up to the first token that is not a finite decimal number of single
// precision (the server's), or that is longer than a token can be; whatever
// is missing reads as 0 (a zero speed holds the joint). Numbers after the
// first count are ignored. A file may hold count tokens of the longest kind
// (MotionFileTokens::kMaxTokenLength characters and a separator).
std::string readNumbers(const std::string& path, std::size_t count, std::vector<double>& numbers);

// As readNumbers, but each number is kept as the characters written in the
// file; missing ones read as "0".
std::string readNumberTokens(const std::string& path, std::size_t count, std::vector<std::string>& tokens);

// The sound command lines among the lines that begin with '(', in file order,
// without their line break (a trailing carriage return is dropped too). A
// sound line is a run of "(effector number)" items: a known effector name, a
// finite number within single precision, blanks allowed between the parts.
// Each other line that begins with '(' is skipped and named in the faults.
// Reading stops at the first line longer than maxLength characters and after
// maxLines stored lines. A file that leaves no line stored is named: "holds no
// usable command line". A file may hold maxLines lines of maxLength
// characters and as many other lines (comments, blanks).
// Returns the faults in file order; none for a sound file.
std::vector<std::string> readCommandLines(const std::string& path, std::size_t maxLines, std::size_t maxLength,
                                          std::vector<std::string>& lines);

// "" when line is a sound command line, else what is wrong with it.
std::string commandLineFault(std::string_view line);

// True when token is a whole finite decimal number ("1", "-0.000", "+2.5e-3").
bool isNumberToken(std::string_view token, double* value = nullptr);

// text in double quotes for a message: cut to its first 20 characters (then
// "..."), a byte outside printable ASCII written \xHH, '"' and '\' escaped.
std::string quoted(std::string_view text);

} // namespace MotionFiles

#endif
