#pragma once

// A zip package held whole in memory: Office Open XML documents are read, changed part by part and
// written out again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

class ZipPackage {
  public:
    struct Part {
        std::string name; // as stored, without a leading "/"
        std::string data;
    };

    // Reads every file of the package; false when it is missing, not a zip, damaged or too large.
    [[nodiscard]] bool read(const std::string& path);

    bool has(std::string_view name) const { return find(name) != nullptr; }
    // The part's data, or none.
    const std::string* find(std::string_view name) const;
    // Replaces a part, or adds it at the end.
    void put(std::string_view name, std::string data);
    const std::vector<Part>& parts() const { return m_parts; }

    // Writes the parts in their order with a fixed time stamp, so the same parts give the same bytes.
    // The file is replaced only once the new package is complete. False when it cannot be written.
    [[nodiscard]] bool write(const std::string& path) const;

  private:
    std::vector<Part> m_parts;
};

} // namespace palavrine
