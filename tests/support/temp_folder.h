#pragma once

#include <map>
#include <string>
#include <string_view>

namespace palavrine::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing "/".
    const std::string& path() const { return path_; }
    std::string file(std::string_view relative) const { return path_ + std::string(relative); }

    void write(std::string_view relative, std::string_view content) const;
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    // Copies a fixture folder (under tests/fixtures) into this folder.
    void copyFixture(std::string_view fixture) const;
    // Every file, folder and link under the folder by its relative path, with a file's content, a
    // folder's "<folder>" and a link's target: what a checksum of the folder covers. The writer's lock
    // file is left out, as it only marks who writes. `dataOnly`: the settings file and "Data" only.
    std::map<std::string, std::string> contents(bool dataOnly = false) const;

  private:
    std::string path_;
};

} // namespace palavrine::test
