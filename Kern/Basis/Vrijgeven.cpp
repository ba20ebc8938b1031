#include "Kern/Basis/Vrijgeven.h"

QThreadPool& Vrijgeven::draad() {
    // Never destroyed: a pool ended among the statics at exit would wait for a thread already gone.
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}
