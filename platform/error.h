#pragma once
// Run-time failures inside a library.
//
// A procedure that meets an unexpected failure throws RuntimeError; the
// procedure's boundary catches it (see failure.h), shows its box and reports
// failure through its result. RuntimeError never crosses a library's
// interface.
#include <exception>
#include <stdexcept>
#include <string>

namespace orv {

namespace err {
inline constexpr int kInvalidCall = 5;     // invalid procedure call or argument
inline constexpr int kOverflow = 6;        // a value does not fit its type
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscript = 9;       // missing position or key
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;   // a value does not convert
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kIo = 57;             // device input/output failure
inline constexpr int kDiskFull = 61;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathNotFound = 76;
inline constexpr int kInvalidNull = 94;
inline constexpr int kObjectRequired = 424;
inline constexpr int kKeyInUse = 457;      // a collection already has the key

// The standard Spanish description of a failure number.
std::string describe(int number);
// The failure number for a system error number (errno): file not found,
// permission denied, disk full, path not found, else input/output.
int fromSystem(int errorNumber);
// The Spanish text of a system error number (errno), which the system's
// own texts give in English: "Es un directorio" for EISDIR.
std::string describeSystem(int errorNumber);
}  // namespace err

class RuntimeError : public std::runtime_error {
public:
    // Uses the standard description of the number.
    explicit RuntimeError(int number);
    RuntimeError(int number, const std::string& description);

    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }

private:
    int number_;
    std::string description_;
};

[[noreturn]] void throwError(int number);
[[noreturn]] void throwError(int number, const std::string& description);

// Number and description of any exception, as the failure boxes show them:
// a RuntimeError as it is, std::bad_alloc as "out of memory", any other
// exception as an invalid call with its what() text.
struct FailureInfo {
    int number = 0;
    std::string description;
};
FailureInfo describeFailure(const std::exception& e);
// For use inside a catch block: the exception being handled.
FailureInfo describeCurrentFailure() noexcept;

}  // namespace orv
