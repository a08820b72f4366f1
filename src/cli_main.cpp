#include "cli/cli.h"

int main(int argc, char** argv) { return pemiko::cli::run_cli(argc, argv); }
