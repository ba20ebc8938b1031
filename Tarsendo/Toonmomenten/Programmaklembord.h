#pragma once

struct Programmatekst;

// A recital's programme on the clipboard, for a mail or a word processor.
namespace Programmaklembord {

// Replaces what the clipboard held with the programme as plain text, HTML and RTF.
void kopieer(const Programmatekst& programma);

} // namespace Programmaklembord
