#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class Wekker;

// The connection monitor: whether the network is there, and whether pending writes are still being
// sent after it came back. Without a cloud there is nothing to wait for, so it starts online and
// stays so; with a cloud it follows the network of this computer.
class Verbinding : public QObject {
    Q_OBJECT

public:
    enum class Stand { online, offline, bijwerken };
    Q_ENUM(Stand)

    // Calls its argument once every write made so far has reached the server.
    using Schrijfwachter = std::function<void(std::function<void()> klaar)>;

    // The longest catching-up period after the network came back.
    static constexpr int bijwerkseconden = 120;

    explicit Verbinding(QObject* ouder = nullptr) : QObject(ouder) {}

    // The application's one monitor, made at first use and kept for the life of the process.
    static Verbinding& gedeeld();

    Stand stand() const { return m_stand; }
    // Observers hear of real changes only.
    void zetStand(Stand stand);

    // Run, in order, each time the network comes back after an offline period; never removed.
    void voegHerstelactieToe(std::function<void()> actie);
    // How the end of catching up is known and timed; without a writer only the timer ends it.
    void zetBijwerken(Schrijfwachter schrijfwachter, Wekker* wekker);
    // Follows the network of this computer from now on.
    void volgNetwerk();
    // Follows it from the first `huidigeStand` on, for a monitor that may never be asked: Qt's network
    // backends take memory from the moment they load.
    void volgNetwerkBijGebruik() { m_volgtBijGebruik = true; }
    // The stand, once the network is followed where that waited for this question.
    Stand huidigeStand();
    // One report of the network path: usable or not.
    void verwerkPad(bool verbonden);

    int beurt() const { return m_beurt; }

signals:
    void standGewijzigd(Verbinding::Stand stand);

private:
    void eindeBijwerken(int beurt);

    Stand m_stand = Stand::online;
    int m_beurt = 0;
    QList<std::function<void()>> m_herstelacties;
    Schrijfwachter m_schrijfwachter;
    Wekker* m_wekker = nullptr;
    bool m_volgt = false;
    bool m_volgtBijGebruik = false;
};
