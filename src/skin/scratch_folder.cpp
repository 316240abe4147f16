/*
 * Creates a private temporary folder for archive entries and deletes it, with its contents, when
 * the owning ScratchFolder is destroyed or assigned over. entryPath maps entry names to paths
 * inside it only after isSafeEntryName accepts them. An empty m_path means the object owns no
 * folder, as after a move or removal.
 */
#include "skin/scratch_folder.h"

#include <stdlib.h>  // mkdtemp

#include <string>
#include <system_error>
#include <vector>

namespace tessarine::skin {

namespace {

constexpr std::size_t kMaxEntryNameLength = 255;

}  // namespace

std::optional<ScratchFolder> ScratchFolder::create() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return std::nullopt;
    }
    // mkdtemp makes the folder with mode 0700 and fails rather than reuse an existing path.
    std::string pattern = (base / "Quorlin-XXXXXX").string();
    // mkdtemp overwrites the Xs in place, so it needs a writable, zero-terminated copy of the
    // pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        return std::nullopt;
    }
    return ScratchFolder(std::filesystem::path(buffer.data()));
}

ScratchFolder::ScratchFolder(ScratchFolder&& other) noexcept : m_path(std::move(other.m_path)) {
    // Clearing the source keeps its destructor from deleting the folder now owned here.
    other.m_path.clear();
}

ScratchFolder& ScratchFolder::operator=(ScratchFolder&& other) noexcept {
    // Without this check a self-move would delete the folder and keep a cleared path.
    if (this != &other) {
        // The folder this object already owns is deleted before it takes the other's.
        remove();
        m_path = std::move(other.m_path);
        other.m_path.clear();
    }
    return *this;
}

ScratchFolder::~ScratchFolder() {
    remove();
}

void ScratchFolder::remove() {
    if (m_path.empty()) {
        return;
    }
    std::error_code ignored;
    // The error_code overload reports failures instead of throwing, so the destructor can call it;
    // a folder that cannot be removed is left behind.
    std::filesystem::remove_all(m_path, ignored);
    m_path.clear();
}

std::optional<std::filesystem::path> ScratchFolder::entryPath(std::string_view entryName) const {
    // A removed or moved-from folder maps no names.
    if (m_path.empty() || !isSafeEntryName(entryName)) {
        return std::nullopt;
    }
    return m_path / std::filesystem::path(std::string(entryName));
}

bool isSafeEntryName(std::string_view entryName) {
    if (entryName.empty() || entryName.size() > kMaxEntryNameLength) {
        return false;
    }
    for (char c : entryName) {
        const auto byte = static_cast<unsigned char>(c);
        // Rejects control characters, DEL, backslashes and colons.
        if (byte < 0x20 || byte == 0x7F || c == '\\' || c == ':') {
            return false;
        }
    }
    std::size_t start = 0;
    // Splits on '/' and rejects empty, "." and ".." parts. The <= lets a trailing slash yield a
    // final empty part, so "a/", "/a" and "a//b" fail while "a/b" passes.
    while (start <= entryName.size()) {
        const std::size_t end = std::min(entryName.find('/', start), entryName.size());
        const std::string_view part = entryName.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace tessarine::skin
