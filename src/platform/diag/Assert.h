#pragma once

#include <string_view>

// VM_ASSERT(condition, message): a check of something the code relies on, with a message that
// says what went wrong. The condition is evaluated exactly once in every build (keep it cheap);
// the message only when the check fails, so it may build a string.
//
// When the check fails, one error line "assertion failed: file:line: condition: message" goes
// through platform::Log. Then it is fatal or not:
// - fatal: the line reaches standard error and the log file whatever sink is set, and the
//   program aborts. This is the default in the sanitizer and fuzz builds (VELMORIA_ASSERTS_FATAL,
//   set for every target by VELMORIA_SANITIZE and VELMORIA_FUZZ) and wherever the environment
//   has VELMORIA_ASSERTS=fatal, which the test runs set for every test program. The tests link
//   the same static libraries as the game, so a switch read at run time is what reaches the
//   library code in a test of the default build.
// - logging: the default of the release build the game plays with; the line is written and
//   the program goes on, since a wrong detail on the table beats losing the player's session.
//
// VM_REQUIRE(condition, message) is the same check, fatal in every build: for the places where
// going on would be undefined behaviour a line later (dereferencing nothing, say).
#define VM_ASSERT(condition, message)                                                                                  \
    ((condition) ? static_cast<void>(0) : ::platform::AssertFailed(__FILE__, __LINE__, #condition, (message)))
#define VM_REQUIRE(condition, message)                                                                                 \
    ((condition) ? static_cast<void>(0) : ::platform::RequireFailed(__FILE__, __LINE__, #condition, (message)))

namespace platform {

// Whether a failed VM_ASSERT aborts; returns the setting it replaces. Tests of the logging mode
// turn it off for a while.
bool SetAssertsFatal(bool fatal);
bool AssertsFatal();

// What the macros call on a failed check.
void AssertFailed(const char* file, int line, const char* condition, std::string_view message);
[[noreturn]] void RequireFailed(const char* file, int line, const char* condition, std::string_view message);

} // namespace platform
