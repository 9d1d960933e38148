// Inf.log's record as any bytes: the password read from it, its check, and
// the record it would be stored as.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/menu/password.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string record(reinterpret_cast<const char*>(data), size);
    const std::string password = merlonia::passwordFromRecord(record);
    if (merlonia::checkPassword(password) == merlonia::PasswordProblem::None) {
        // A password that passes the rules reads back as itself.
        if (merlonia::passwordFromRecord(merlonia::passwordRecord(password)) != password) __builtin_trap();
    }
    if (merlonia::passwordRecord(password).size() != merlonia::kInfRecordLength) __builtin_trap();
    return 0;
}
