/*
 * Collects test entry points by name during static initialisation, then hands control to the one
 * named by the first argument.
 */
#include "Testbundel.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Built on first use, because registrations run as static constructors whose order across source
// files is not fixed.
std::vector<std::pair<const char*, Testbundel::Hoofd>>& klassen() {
    static std::vector<std::pair<const char*, Testbundel::Hoofd>> lijst;
    return lijst;
}

} // namespace

Testbundel::Aanmelding::Aanmelding(const char* naam, Hoofd hoofd) {
    klassen().emplace_back(naam, hoofd);
}

// `programma Klasse [Qt Test's own arguments]`: runs that one class, as its own program would.
int main(int argc, char* argv[]) {
    for (const auto& [naam, hoofd] : klassen()) {
        if (argc < 2 || std::strcmp(argv[1], naam) != 0)
            continue;
        std::vector<char*> argumenten{argv[0]};
        // Drops the class name: `p Klasse -v2` passes {p, -v2, nullptr} with count 2.
        argumenten.insert(argumenten.end(), argv + 2, argv + argc);
        argumenten.push_back(nullptr);
        return hoofd(argc - 1, argumenten.data());
    }
    std::fprintf(stderr, "Geef de naam van een test van dit programma:\n");
    for (const auto& klasse : klassen())
        std::fprintf(stderr, "  %s\n", klasse.first);
    return 2;
}
