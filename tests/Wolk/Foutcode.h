// The code of the cloud error a task ends with: 0 when it succeeds, -1 for an error of another
// domain than the one a test expects.
#pragma once

#include "Wachten.h"

#include "Wolk/Wolkfout.h"

template <typename T>
int foutcode(QCoro::Task<T> taak, const QString& domein) {
    try {
        wacht(std::move(taak));
    } catch (const Wolkfout& fout) {
        return fout.domein() == domein ? fout.code() : -1;
    }
    return 0;
}

template <typename T>
int aanmeldcode(QCoro::Task<T> taak) {
    return foutcode(std::move(taak), Wolkfout::aanmelddomein());
}

template <typename T>
int opslagcode(QCoro::Task<T> taak) {
    return foutcode(std::move(taak), Wolkfout::opslagdomein());
}
