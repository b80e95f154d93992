// Why a system call failed, in the C library's words and in the language
// of the user's locale where the system has it (UTF-8), for the messages
// that name the cause of a failure.
#pragma once

#include <string>

namespace curvana {

std::string ErrorCause(int errorNumber);

}  // namespace curvana
