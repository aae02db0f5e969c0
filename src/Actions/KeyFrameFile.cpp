/*
 * Reads a key-frame motion file into a table of rows, one value per frame. read opens the file
 * through MotionFileStream and hands its tokens to readTable, which reads the header, then the two
 * time rows, then the joint rows, and stops at the first fault. The table is cleared at the start
 * and again by any fault that leaves it unplayable, so a caller gets either a full table or an
 * empty one. The one exception is a skipped joint row, whose fault comes back with the table kept.
 * A cut note from the stream replaces any other fault.
 */
#include "Actions/KeyFrameFile.h"

#include <climits>
#include <cmath>

#include "Actions/MotionFileStream.h"
#include "Actions/MotionFileTokens.h"
#include "Actions/MotionFiles.h"

namespace {

// Reads the next token as a number; "" or the fault. A file that ends gives
// endFault.
std::string readNumber(MotionFileTokens& in, double& value, const std::string& endFault)
{
    // When no token is left, the result is endFault; otherwise numberTokenFault checks the token's
    // length, its decimal form and its single-precision range.
    return in.next() ? MotionFiles::numberTokenFault(in, &value) : endFault;
}

// A number with no fraction, within int.
std::string readInteger(MotionFileTokens& in, int& value, const std::string& endFault)
{
    double number = 0.0;
    const std::string fault = readNumber(in, number, endFault);
    if (!fault.empty()) return fault;
    // For example, 3.5 differs from trunc(3.5) = 3 and is refused, and 1e10 exceeds INT_MAX and is
    // refused. A NaN never gets this far, because numberTokenFault refuses any number that is not
    // finite.
    if (number != std::trunc(number) || std::fabs(number) > INT_MAX)
        return MotionFiles::tokenFault(in, "is not a whole number");
    // The checks above keep this cast within int.
    value = static_cast<int>(number);
    return "";
}

} // namespace

std::string KeyFrameFile::read(const std::string& path, Action::KeyFrameTable& table)
{
    table.clear();
    MotionFileStream file(path);
    if (!file.fault().empty()) return file.fault();
    MotionFileTokens in(file);
    std::string fault = readTable(in, table);
    const std::string cut = file.cutNote();
    // Past the byte cap the file may stop in the middle of a row, so the cap is given as the cause
    // rather than the fault the tokens showed.
    if (!cut.empty()) fault = cut;
    // The suffix is added only when nothing can be played; a skipped joint row leaves the table in
    // use.
    if (!fault.empty() && table.empty()) fault += "; the motion is not played";
    return fault;
}

// A fault that leaves the table unplayable empties it.
std::string KeyFrameFile::readTable(MotionFileTokens& in, Action::KeyFrameTable& table)
{
    int rows = 0;
    std::size_t frames = 0;
    std::string fault = readHeader(in, rows, frames);
    if (!fault.empty()) return fault;
    // All rows start empty, and readTimes fills the two time rows.
    table.assign(Action::kKeyFrameRows, std::vector<double>());
    fault = readTimes(in, frames, table);
    if (fault.empty())
    {
        // Every joint starts as not given in each frame, so a joint with no row in the file is
        // never driven. The header counts the two time rows, so "4 6" gives 5 frames and 2 joint
        // rows.
        for (int j = 0; j < JID_MAX; ++j) table[j].assign(frames, Action::kNotGiven);
        fault = readJointRows(in, rows - 2, table);
    }
    else
        table.clear();
    return fault;
}

std::string KeyFrameFile::readHeader(MotionFileTokens& in, int& rows, std::size_t& frames)
{
    const std::string noHeader = "has no header of two integers";
    int maxi = 0, maxj = 0;
    std::string fault = readInteger(in, maxi, noHeader);
    if (fault.empty()) fault = readInteger(in, maxj, noHeader);
    if (!fault.empty()) return fault;
    // maxj includes the dropped leading number of each row, so 3001 columns give 3000 frames and
    // are accepted, while 3002 columns are refused. Since maxj is at least 2, there is always at
    // least one frame.
    if (maxi < 2 || maxj < 2 || maxj - 1 > kMaxFrames)
        return "has a bad header (" + std::to_string(maxi) + " rows of " + std::to_string(maxj) + " columns)";
    rows = maxi;
    frames = static_cast<std::size_t>(maxj - 1);
    return "";
}

// Each time row is a dropped number, then one time per frame.
std::string KeyFrameFile::readTimes(MotionFileTokens& in, std::size_t frames, Action::KeyFrameTable& table)
{
    const std::string endFault = "ends inside the time rows";
    for (const int row : {Action::kStartTimeRow, Action::kEndTimeRow})
    {
        if (!in.next()) return endFault;
        // The dropped number only has to be a finite decimal that a double holds; single-precision
        // range is not checked. A token too long to hold still fails with numberFault's length
        // message.
        const std::string why = in.isLong() ? MotionFiles::numberFault(in) : MotionFiles::decimalFault(in.token());
        if (!why.empty()) return MotionFiles::tokenFault(in, why);
        const std::string fault = readNumbers(in, frames, &table[row], endFault);
        if (!fault.empty()) return fault;
    }
    return timesFault(table);
}

// The run ends after the end time of the last frame: times that run
// backwards would cut frames off, and the action switch cannot leave a
// motion before its run ends.
std::string KeyFrameFile::timesFault(const Action::KeyFrameTable& table)
{
    const std::vector<double>& starts = table[Action::kStartTimeRow];
    const std::vector<double>& ends = table[Action::kEndTimeRow];
    // The header ensures at least one frame, so ends.back() below always exists.
    for (std::size_t i = 0; i < ends.size(); ++i)
    {
        const std::string frame = "frame " + std::to_string(i + 1);
        if (ends[i] < starts[i])
            return "has " + frame + " ending before it starts (" + MotionFiles::seconds(starts[i]) + " to " +
                   MotionFiles::seconds(ends[i]) + ")";
        // Starts and ends must each be non-decreasing. For example, starts 0, 0.5, 0.4 fail at
        // frame 3.
        if (i > 0 && (starts[i] < starts[i - 1] || ends[i] < ends[i - 1]))
            return "has times that run backwards at " + frame;
    }
    // The ends never decrease, so the last end is the length of the whole run.
    if (ends.back() > Action::kLongestRun)
        return "lasts " + MotionFiles::seconds(ends.back()) + ", longer than " +
               MotionFiles::seconds(Action::kLongestRun);
    return "";
}

std::string KeyFrameFile::readJointRows(MotionFileTokens& in, int count, Action::KeyFrameTable& table)
{
    std::string fault;
    const std::size_t frames = table[Action::kStartTimeRow].size();
    for (int r = 0; r < count; ++r)
    {
        int number = 0;
        // Reaching the end of the file or a bad joint number token leaves the table too short to
        // play, so the table is emptied.
        const std::string rowFault = readInteger(in, number, "ends before joint row " + std::to_string(r + 1));
        if (!rowFault.empty())
        {
            table.clear();
            return rowFault;
        }
        const bool valid = number >= 1 && number <= JID_MAX;
        // Only the first bad joint number is named. The row's values are still read and dropped,
        // which keeps the following rows aligned with their tokens.
        if (!valid && fault.empty())
            fault = "has joint number " + std::to_string(number) + " outside 1.." + std::to_string(JID_MAX) +
                    "; its row is skipped";
        const std::string endFault = "ends inside joint row " + std::to_string(r + 1);
        // Joint numbers start at 1, so number n fills table[n - 1]. If a number appears twice, its
        // later row replaces the earlier one.
        const std::string valueFault = readNumbers(in, frames, valid ? &table[number - 1] : nullptr, endFault);
        if (!valueFault.empty())
        {
            table.clear();
            return valueFault;
        }
    }
    return fault;
}

std::string KeyFrameFile::readNumbers(MotionFileTokens& in, std::size_t count, std::vector<double>* row,
                                      const std::string& endFault)
{
    // The row is reset to count values before reading. A fault partway through leaves it partly
    // filled, and the caller then clears the table.
    if (row) row->assign(count, Action::kNotGiven);
    double value = 0.0;
    for (std::size_t k = 0; k < count; ++k)
    {
        const std::string fault = readNumber(in, value, endFault);
        if (!fault.empty()) return fault;
        if (row) (*row)[k] = value;
    }
    return "";
}
