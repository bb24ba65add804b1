// Packs the parts of a folder into an Office Open XML package, "[Content_Types].xml" first and the
// rest in name order, with fixed time stamps: the same parts always give the same package.
//   pack_package OUTPUT FOLDER
#include "publish/zip_package.h"
#include "store/atomic_file.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::cerr << "usage: pack_package OUTPUT FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[2];
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(folder).generic_string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const bool aTypes = a == "[Content_Types].xml";
        const bool bTypes = b == "[Content_Types].xml";
        return aTypes != bTypes ? aTypes : a < b;
    });
    palavrine::ZipPackage package;
    for (const std::string& name : names) {
        std::string data;
        if (!palavrine::readWholeFile((folder / name).string(), data)) {
            std::cerr << "pack_package: cannot read " << name << "\n";
            return 1;
        }
        package.put(name, std::move(data));
    }
    if (!package.write(argv[1])) {
        std::cerr << "pack_package: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
