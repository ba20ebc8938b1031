#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test and builds the optimised program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/vereisten.sh
# The local stand-ins of the cloud services that the cloud tests start.
bash scripts/wolkpeers.sh --testpeers

# The code follows the .clang-format at the root.
mapfile -t bronnen < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ ${#bronnen[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${bronnen[@]}"
fi

# The tests of one folder are compiled together: no helper of one may take the name of another's.
python3 scripts/testnamen.py

bash scripts/bouw.sh
# The browser engine's sandbox does not run as root, as CI does.
export QTWEBENGINE_DISABLE_SANDBOX=1
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"

# The program a teacher runs is optimised, as scripts/start.sh builds it, and gcc warns at -O3 of what it
# does not see unoptimised: with CI set those warnings stop the build there too. The program only, not
# its tests.
source scripts/programma.sh
bouw_programma build-gebruik
