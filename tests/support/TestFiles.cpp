#include "support/TestFiles.h"

#include <fstream>
#include <sstream>

namespace lumora::test {

namespace fs = std::filesystem;

fs::path freshDirectory(const fs::path& base, const std::string& name)
{
    const fs::path dir = base / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void writeFile(const fs::path& file, const std::string& content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace lumora::test
