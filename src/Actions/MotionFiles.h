#ifndef MOTIONFILES_H
#define MOTIONFILES_H

// Readers of the motion files that hold plain numbers or command lines, the
// checks of the numbers they hand to the server, and the one-line report of a
// faulty motion file. Each reader keeps only what its format uses and ignores
// the rest as the format says; it reads at most MotionFileStream::kMaxBytes
// of a file and keeps what it read up to there.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class MotionFileTokens;

namespace MotionFiles {

// The longest command line of a motion file, in characters; a longer line
// ends the reading of its file.
constexpr std::size_t kMaxCommandLineLength = 2047;

// Prints "motion file <path> <fault>" on standard error; nothing for "".
void report(const std::string& path, const std::string& fault);
// One such line per fault.
void report(const std::string& path, const std::vector<std::string>& faults);
// Says on standard error that the motion folder dir is missing, when it is
// no folder that can be read; then each file of it is named as well.
void reportFolder(const std::string& dir);

// Exactly count numbers: the file's whitespace-separated numbers in order,
// up to the first token that is not a number the server can take (see
// numberFault); whatever is missing reads as 0 (a zero speed holds the
// joint). Tokens after the first count are not read.
std::string readNumbers(const std::string& path, std::size_t count, std::vector<double>& numbers);

// As readNumbers, but each number is kept as the characters written in the
// file; missing ones read as "0".
std::string readNumberTokens(const std::string& path, std::size_t count, std::vector<std::string>& tokens);

// The sound command lines among the lines that begin with '(', in file order,
// without their line break (a trailing carriage return is dropped too). A
// sound line is a run of "(effector number)" items: a known effector name, a
// number the server can take, blanks allowed between the parts. Each other
// line that begins with '(' is skipped, the first ten named in the faults
// and the rest counted in one more. Reading stops
// at the first line longer than maxLength characters; once maxLines lines
// are stored, a further line that begins with '(' is named and the rest of
// the file ignored. A file that leaves no line stored is named: "holds no
// usable command line". Returns the faults in file order; none for a sound
// file.
std::vector<std::string> readCommandLines(const std::string& path, std::size_t maxLines, std::size_t maxLength,
                                          std::vector<std::string>& lines);

// "" when line is a sound command line, else what is wrong with it.
std::string commandLineFault(std::string_view line);

// "" when token is a whole decimal number that a double holds ("1",
// "-0.000", "+2.5e-3"), else what is wrong with it. value gets the number.
std::string decimalFault(std::string_view token, double* value = nullptr);
// As decimalFault, and the number must lie within single precision, as the
// server reads numbers.
std::string numberFault(std::string_view token, double* value = nullptr);
// numberFault of the current token of tokens; a token too long to hold is
// no number.
std::string numberFault(const MotionFileTokens& tokens, double* value = nullptr);
// "has token N "..." that <why>" for the current token of tokens.
std::string tokenFault(const MotionFileTokens& tokens, const std::string& why);
// "" when the current token of tokens is a number the server can take
// (value gets it), else its tokenFault.
std::string numberTokenFault(const MotionFileTokens& tokens, double* value = nullptr);

// "0.5 s": a time in seconds as the messages write it.
std::string seconds(double value);

// True when token is a whole finite decimal number that a double holds.
bool isNumberToken(std::string_view token, double* value = nullptr);

// text in double quotes for a message: cut to its first 20 characters (then
// "..."), a byte outside printable ASCII written \xHH, '"' and '\' escaped.
std::string quoted(std::string_view text);

} // namespace MotionFiles

#endif
