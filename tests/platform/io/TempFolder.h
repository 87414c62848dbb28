/*
 * Gives a test its own directory for the lifetime of one object. Copying is disabled because two
 * owners would delete the same folder.
 */
#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmoria-test-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer.
        if (!mkdtemp(pattern.data()))
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        root = pattern;
    }
    ~TempFolder()
    {
        // With an error code, a failed removal is ignored instead of thrown from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};
