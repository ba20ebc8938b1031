#pragma once

#include "Wolk/Wolkfout.h"

#include <QStringList>

#include <functional>

// Where the cloud repository hands what the server refused and what it could not read. Each hook
// may be empty; the refusal register fills them in.
struct Weigeringsmelder {
    std::function<void(const Wolkfout&)> schrijfweigering; // a refused write, delete or batch
    std::function<void(const Wolkfout&)> leesweigering;    // the error that ended a listener
    std::function<void(const QStringList&)> onleesbaar;    // paths of documents that did not decode
};
