/*
 * Connects the group mail sheet to the lesson sheet's working copy without owning it. The QPointer
 * notices when that copy is destroyed; from then on les() answers from its cache and wijzig does
 * nothing.
 */
#include "Tarsendo/Lesmail/Groepsmailbinding.h"

#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QPointer>

namespace {

QCoro::Task<std::optional<QByteArray>> geenBeeld() {
    co_return std::nullopt;
}

class Lesbladbinding : public Groepsmailbinding {
public:
    Lesbladbinding(Lesbladstaat& staat, Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht)
        : m_staat(&staat)
        , m_tekeningbeeld(std::move(tekeningbeeld))
        , m_bewaarBericht(std::move(bewaarBericht))
        , m_laatste(staat.les()) {}

    Les les() const override {
        // Each read refreshes the cache, so it holds the lesson as of the last call of les(); an
        // edit made after that call and before the state went away is not in it.
        if (m_staat)
            m_laatste = m_staat->les();
        return m_laatste;
    }
    void wijzig(const std::function<void(Les&)>& wijziging) override {
        if (m_staat)
            m_staat->wijzig(wijziging);
    }
    QCoro::Task<std::optional<QByteArray>> tekeningbeeld(QString tekeningId) override {
        // Without a drawing function the caller still gets a task to await, which yields nothing.
        return m_tekeningbeeld ? m_tekeningbeeld(std::move(tekeningId)) : geenBeeld();
    }
    void bewaarBericht(const QString& tekst) override {
        if (m_bewaarBericht)
            m_bewaarBericht(tekst);
    }

private:
    QPointer<Lesbladstaat> m_staat;
    Tekeningbeeld m_tekeningbeeld;
    BewaarBericht m_bewaarBericht;
    mutable Les m_laatste;
};

} // namespace

std::unique_ptr<Groepsmailbinding>
Groepsmailbinding::vanLesblad(Lesbladstaat& staat, Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht) {
    return std::make_unique<Lesbladbinding>(staat, std::move(tekeningbeeld), std::move(bewaarBericht));
}
