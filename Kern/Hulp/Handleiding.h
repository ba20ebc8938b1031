#pragma once

#include "Kern/Hulp/Hulpfiche.h"
#include "Kern/Hulp/Hulponderwerp.h"

#include <QList>

// The program's whole manual: its help cards, grouped by topic. The cards ship inside the core
// (one file per topic in the core's bundle, "handleiding-" + the topic's case name + ".json") and are
// read once, on first use; nothing can change them afterwards.
namespace Handleiding {

// Every card: the topics in their order, within a topic the order of its file.
const QList<Hulpfiche>& alleFiches();
// The cards of one topic, in the order of its file.
const QList<Hulpfiche>& fiches(Hulponderwerp onderwerp);

} // namespace Handleiding
