#include "Actions/KeyFrameFile.h"

#include <climits>
#include <cmath>

#include "Actions/MotionFileStream.h"
#include "Actions/MotionFiles.h"

namespace {

bool readNumber(MotionFileTokens& in, double& value)
{
    return in.next() && MotionFiles::isNumberToken(in.token(), &value);
}

// A number with no fraction, within int.
bool readInteger(MotionFileTokens& in, int& value)
{
    double number = 0.0;
    if (!readNumber(in, number) || number != std::trunc(number) || std::fabs(number) > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

} // namespace

std::string KeyFrameFile::read(const std::string& path, Action::KeyFrameTable& table)
{
    table.clear();
    MotionFileStream file(path, kMaxBytes);
    if (!file.fault().empty()) return file.fault();
    MotionFileTokens in(file);
    const std::string fault = readTable(in, table);
    const std::string unusable = !file.fault().empty() ? file.fault() : in.fault();
    if (unusable.empty()) return fault;
    table.clear();
    return unusable;
}

std::string KeyFrameFile::readTable(MotionFileTokens& in, Action::KeyFrameTable& table)
{
    int rows = 0;
    std::size_t frames = 0;
    std::string fault = readHeader(in, rows, frames);
    if (!fault.empty()) return fault;
    table.assign(Action::kKeyFrameRows, std::vector<double>());
    if (!readNumbers(in, 1, nullptr) || !readNumbers(in, frames, &table[Action::kStartTimeRow]) ||
        !readNumbers(in, 1, nullptr) || !readNumbers(in, frames, &table[Action::kEndTimeRow]))
    {
        table.clear();
        return "ends inside the time rows";
    }
    for (int j = 0; j < JID_MAX; ++j) table[j].assign(frames, Action::kNotGiven);
    return readJointRows(in, rows - 2, table);
}

std::string KeyFrameFile::readHeader(MotionFileTokens& in, int& rows, std::size_t& frames)
{
    int maxi = 0, maxj = 0;
    if (!readInteger(in, maxi) || !readInteger(in, maxj)) return "has no header of two integers";
    if (maxi < 2 || maxj < 2 || maxj - 1 > kMaxFrames)
        return "has a bad header (" + std::to_string(maxi) + " rows of " + std::to_string(maxj) + " columns)";
    rows = maxi;
    frames = static_cast<std::size_t>(maxj - 1);
    return "";
}

std::string KeyFrameFile::readJointRows(MotionFileTokens& in, int count, Action::KeyFrameTable& table)
{
    std::string fault;
    const std::size_t frames = table[Action::kStartTimeRow].size();
    for (int r = 0; r < count; ++r)
    {
        int number = 0;
        if (!readInteger(in, number))
        {
            table.clear();
            return "ends before joint row " + std::to_string(r + 1);
        }
        const bool valid = number >= 1 && number <= JID_MAX;
        if (!valid && fault.empty())
            fault = "has joint number " + std::to_string(number) + " outside 1.." + std::to_string(JID_MAX) +
                    "; its row is skipped";
        if (!readNumbers(in, frames, valid ? &table[number - 1] : nullptr))
        {
            table.clear();
            return "ends inside joint row " + std::to_string(r + 1);
        }
    }
    return fault;
}

bool KeyFrameFile::readNumbers(MotionFileTokens& in, std::size_t count, std::vector<double>* row)
{
    if (row) row->assign(count, Action::kNotGiven);
    double value = 0.0;
    for (std::size_t k = 0; k < count; ++k)
    {
        if (!readNumber(in, value)) return false;
        if (row) (*row)[k] = value;
    }
    return true;
}
