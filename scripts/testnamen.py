#!/usr/bin/env python3
"""The tests of one folder are compiled together (cmake/Palvaro.cmake), so every test sees each header
another test of its folder includes. A test's own helper that shares its name with a free function of
such a test header may then lose a call to that one without a word (argument-dependent lookup finds it
through the Qt types of the call). This lists those names; a test renames its helper."""
import collections
import os
import re
import sys

WORTEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TESTS = os.path.join(WORTEL, "tests")
DEFINITIE = re.compile(
    r"^(?:template <[^\n]*>\n)?(?:inline |static |constexpr )*[A-Za-z_][\w:<>,\s*&]*?[\s*&]([a-z]\w*)\(", re.M)


def functies(pad):
    with open(pad, encoding="utf-8") as f:
        return set(DEFINITIE.findall(f.read()))


def koppen(bestand):
    module = os.path.relpath(bestand, TESTS).split(os.sep)[0]
    gevonden = set()
    with open(bestand, encoding="utf-8") as f:
        for kop in re.findall(r'^#include "([^"]+)"', f.read(), re.M):
            for map in (os.path.dirname(bestand), TESTS, os.path.join(TESTS, module)):
                pad = os.path.normpath(os.path.join(map, kop))
                if os.path.isfile(pad):
                    gevonden.add(pad)
                    break
    return gevonden


mappen = collections.defaultdict(list)
for map, _, namen in os.walk(TESTS):
    mappen[map] += [os.path.join(map, n) for n in namen if n.endswith("Test.cpp")]

botsingen = []
for map, bestanden in sorted(mappen.items()):
    eigen = {b: koppen(b) for b in bestanden}
    alle = {k: functies(k) for ks in eigen.values() for k in ks}
    for bestand in bestanden:
        hulp = functies(bestand)
        for kop, namen in sorted(alle.items()):
            if kop not in eigen[bestand] and hulp & namen:
                botsingen.append(f"{os.path.relpath(bestand, WORTEL)}: {', '.join(sorted(hulp & namen))} "
                                 f"(ook in {os.path.relpath(kop, WORTEL)})")
if botsingen:
    print("Hulpfuncties van tests met de naam van een functie uit een testkop van dezelfde map:", file=sys.stderr)
    print("\n".join("  " + b for b in botsingen), file=sys.stderr)
    sys.exit(1)
