#pragma once

#include <QtGlobal>

#include <functional>

// Work on many independent elements spread over the processor's cores, for lists that are made
// while the teacher waits. The calling thread takes part and the call returns when every element is
// done, so it also finishes when every other thread is busy.
namespace Verdelen {

// Calls `doe(van, tot)` for consecutive ranges that together cover [0, aantal). Below `minimum`
// elements, or on one core, it is one call on this thread: handing out work costs more than it saves.
void inStukken(qsizetype aantal, qsizetype minimum,
               const std::function<void(qsizetype van, qsizetype tot)>& doe);

} // namespace Verdelen
