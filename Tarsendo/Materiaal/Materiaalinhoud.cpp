/*
 * Chooses by the given MIME type how a file's bytes are stored: sound and PDF pass through
 * unchanged, while the rest has to get through the image decoder.
 */
#include "Tarsendo/Materiaal/Materiaalinhoud.h"

#include "Geluid/Geluidsduur.h"
#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<Materiaalinhoud>> materiaalVanBestand(QByteArray data, QString soort) {
    if (soort.startsWith(u"audio/"_s)) {
        // The length is awaited before `data` is moved into the result; the coroutine holds its
        // own copy of the parameters, so the bytes outlast the wait.
        const double duur = co_await Geluidsduur::van(data);
        co_return Materiaalinhoud{std::move(data), std::move(soort), duur};
    }
    if (soort == u"application/pdf"_s)
        co_return Materiaalinhoud{std::move(data), std::move(soort), std::nullopt};
    std::optional<QByteArray> beeld = Bijlagebeeld::herschrijf(data);
    if (!beeld)
        co_return std::nullopt;
    co_return Materiaalinhoud{std::move(*beeld), Bijlagesoort::inhoudstype, std::nullopt};
}
