#pragma once
// A temporary data folder of a test, with whole-file writes and reads.
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

namespace corvanta {

struct TempFolder {
    QTemporaryDir tmp;
    std::string dir() const { return tmp.path().toStdString(); }
    std::string path(const std::string& name) const { return dir() + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace corvanta
