#include "Actions/KeyFrameFile.h"

#include <locale>

#include "Actions/MotionFileStream.h"

std::string KeyFrameFile::read(const std::string& path, Action::KeyFrameTable& table)
{
    table.clear();
    MotionFileStream in(path);
    if (!in.fault().empty()) return in.fault();
    in.imbue(std::locale::classic());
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

std::string KeyFrameFile::readHeader(std::istream& in, int& rows, std::size_t& frames)
{
    int maxi = 0, maxj = 0;
    if (!(in >> maxi >> maxj)) return "has no header of two integers";
    if (maxi < 2 || maxj < 2 || maxj - 1 > kMaxFrames)
        return "has a bad header (" + std::to_string(maxi) + " rows of " + std::to_string(maxj) + " columns)";
    rows = maxi;
    frames = static_cast<std::size_t>(maxj - 1);
    return "";
}

std::string KeyFrameFile::readJointRows(std::istream& in, int count, Action::KeyFrameTable& table)
{
    std::string fault;
    const std::size_t frames = table[Action::kStartTimeRow].size();
    for (int r = 0; r < count; ++r)
    {
        int number = 0;
        if (!(in >> number))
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

bool KeyFrameFile::readNumbers(std::istream& in, std::size_t count, std::vector<double>* row)
{
    if (row) row->assign(count, Action::kNotGiven);
    double value = 0.0;
    for (std::size_t k = 0; k < count; ++k)
    {
        if (!(in >> value)) return false;
        if (row) (*row)[k] = value;
    }
    return true;
}
