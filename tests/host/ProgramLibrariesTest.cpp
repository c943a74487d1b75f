/*
 * Reads the program's ELF file directly and checks which shared libraries it asks the loader for.
 * The reader walks the section headers to the dynamic section, then resolves each needed entry to
 * a name through the linked string table. A file that can't be read gives an empty list, which the
 * test rejects before looking at names.
 */
#include <elf.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

template <class T>
bool readAt(std::ifstream& in, std::uint64_t offset, T& out) {
    // A short read yields false, which the callers take as the end of usable data.
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&out), sizeof out));
}

// The libraries the program's dynamic section names: what the loader maps before main.
std::vector<std::string> neededLibraries(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> names;
    Elf64_Ehdr header{};
    if (!readAt(in, 0, header)) {
        return names;
    }
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr dynamic{};
        Elf64_Shdr strings{};
        // For a dynamic section, sh_link is the index of the section header of its string table.
        if (!readAt(in, header.e_shoff + i * sizeof dynamic, dynamic) ||
            dynamic.sh_type != SHT_DYNAMIC ||
            !readAt(in, header.e_shoff + dynamic.sh_link * sizeof strings, strings)) {
            continue;
        }
        for (std::uint64_t at = 0; at + sizeof(Elf64_Dyn) <= dynamic.sh_size;
             at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry{};
            if (!readAt(in, dynamic.sh_offset + at, entry)) {
                break;
            }
            if (entry.d_tag == DT_NEEDED) {
                std::string name;
                // d_val is an offset into that table, where names end in a zero byte.
                in.seekg(static_cast<std::streamoff>(strings.sh_offset + entry.d_un.d_val));
                std::getline(in, name, '\0');
                names.push_back(name);
            }
        }
    }
    return names;
}

}  // namespace

// libcurl comes with the first transfer and PostgreSQL only with the server program: with
// their own libraries they would double what loads before the first frame.
TEST(ProgramLibrariesTest, TheGameStartsWithoutLibcurlOrLibpq) {
    std::vector<std::string> needed = neededLibraries(GG_GLIMMERGALLERY_BIN);
    ASSERT_FALSE(needed.empty()) << GG_GLIMMERGALLERY_BIN;
    bool sdl = false;
    for (const std::string& name : needed) {
        // Only the start is compared, so version suffixes don't matter.
        sdl = sdl || name.rfind("libSDL2-2.0.so", 0) == 0;
        EXPECT_NE(name.rfind("libcurl", 0), 0u) << name;
        EXPECT_NE(name.rfind("libpq", 0), 0u) << name;
    }
    EXPECT_TRUE(sdl) << "the reading of the program's libraries found no SDL";
}
