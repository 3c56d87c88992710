// casetool: drives the core from case files for tests and for checking numbers by hand.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: casetool COMMAND FILE [--program-dir DIR]\n");
        return 2;
    }
    return 2;
}
