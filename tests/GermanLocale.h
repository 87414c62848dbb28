#pragma once

#include "platform/io/Process.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// glibc's setlocale keeps one allocation of its search path when LOCPATH is set; that memory is
// the C library's, so the leak checker looks away while locales are switched.
struct LocaleSwitch {
#if defined(__SANITIZE_ADDRESS__)
    LocaleSwitch()
    {
        __lsan_disable();
    }
    ~LocaleSwitch()
    {
        __lsan_enable();
    }
#endif
};

// Switches the C and C++ locales to German (decimal comma) and restores them afterwards. When
// the system has no German locale but can build one, it is built into a temporary folder.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedC = std::setlocale(LC_ALL, nullptr);
        savedCpp = std::locale();
        if (const char* p = std::getenv("LOCPATH")) savedLocPath = p;
        if (!Activate()) BuildAndActivate();
    }

    void TearDown() override
    {
        [[maybe_unused]] LocaleSwitch quiet;
        std::locale::global(savedCpp);
        std::setlocale(LC_ALL, savedC.c_str());
        if (savedLocPath) ::setenv("LOCPATH", savedLocPath->c_str(), 1);
        else
            ::unsetenv("LOCPATH");
        if (!built.empty()) std::filesystem::remove_all(built);
    }

    bool Activate()
    {
        [[maybe_unused]] LocaleSwitch quiet;
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (!std::setlocale(LC_ALL, name)) continue;
            try {
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                continue;
            }
            active = name;
            return true;
        }
        return false;
    }

    void BuildAndActivate()
    {
        if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return;
        built = std::filesystem::temp_directory_path() / ("velmoria_locale_" + std::to_string(::getpid()));
        std::filesystem::create_directories(built);
        auto made = platform::Process::Run(
            {"localedef", "-i", "de_DE", "-f", "UTF-8", (built / "de_DE.UTF-8").string()}, true);
        if (!made || made->exitCode != 0) return;
        ::setenv("LOCPATH", built.c_str(), 1);
        Activate();
    }

    std::string savedC;
    std::locale savedCpp;
    std::optional<std::string> savedLocPath;
    std::filesystem::path built;
    std::string active;
};
