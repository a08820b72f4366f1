/*
 * Copies every argv entry unchanged, the program first.
 */
#include "core/program_arguments.h"

namespace pemiko {

std::vector<std::string> program_arguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace pemiko
