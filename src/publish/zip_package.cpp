#include "publish/zip_package.h"

#include <zip.h>

namespace palavrine {
namespace {

// A presentation template is a few megabytes; these only keep a hostile package from exhausting memory.
constexpr zip_uint64_t kMaxPartSize = 256u << 20;
constexpr zip_uint64_t kMaxPackageSize = 1024u << 20;
// 1 January 2020, 00:00 UTC.
constexpr time_t kFixedTime = 1577836800;

bool readPart(zip_t* archive, zip_uint64_t index, std::string& data) {
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return false;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < data.size()) {
        const zip_int64_t count = zip_fread(file, data.data() + done, data.size() - done);
        ok = count > 0;
        if (ok)
            done += static_cast<std::size_t>(count);
    }
    // A size that does not match the stored data means a damaged entry.
    char extra = 0;
    ok = ok && zip_fread(file, &extra, 1) == 0;
    return zip_fclose(file) == 0 && ok;
}

} // namespace

bool ZipPackage::read(const std::string& path) {
    m_parts.clear();
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return false;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    zip_uint64_t total = 0;
    bool ok = count >= 0;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        const auto index = static_cast<zip_uint64_t>(i);
        ok = zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_NAME) &&
             (stat.valid & ZIP_STAT_SIZE) && stat.size <= kMaxPartSize &&
             (total += stat.size) <= kMaxPackageSize;
        if (!ok)
            break;
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/')
            continue; // folder entry
        std::string data(static_cast<std::size_t>(stat.size), '\0');
        ok = readPart(archive, index, data);
        m_parts.push_back({std::move(name), std::move(data)});
    }
    zip_close(archive);
    if (!ok)
        m_parts.clear();
    return ok;
}

const std::string* ZipPackage::find(std::string_view name) const {
    for (const Part& part : m_parts)
        if (part.name == name)
            return &part.data;
    return nullptr;
}

void ZipPackage::put(std::string_view name, std::string data) {
    for (Part& part : m_parts)
        if (part.name == name) {
            part.data = std::move(data);
            return;
        }
    m_parts.push_back({std::string(name), std::move(data)});
}

bool ZipPackage::write(const std::string& path) const {
    int error = 0;
    // libzip builds the archive in a temporary file beside `path` and renames it over `path` only when
    // zip_close succeeds, so a failed write leaves the previous file as it was.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    bool ok = true;
    for (const Part& part : m_parts) {
        zip_source_t* source = zip_source_buffer(archive, part.data.data(), part.data.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                   : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            ok = false;
            break;
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace palavrine
