#pragma once

#include <optional>
#include <utility>

// What an editor last handed to its save action, or the value it took as its starting point.
template <class Waarde>
class Bewaarstand {
public:
    bool leeg() const { return !m_bewaard.has_value(); }
    // An empty memory never counts as a difference.
    bool verschiltVan(const Waarde& waarde) const { return m_bewaard && !(*m_bewaard == waarde); }
    void onthoud(Waarde waarde) { m_bewaard = std::move(waarde); }
    void vergeet() { m_bewaard.reset(); }
    const std::optional<Waarde>& bewaard() const { return m_bewaard; }

private:
    std::optional<Waarde> m_bewaard;
};
