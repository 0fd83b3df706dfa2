#pragma once

#include <QtGlobal>

#include <span>

// splitmix64 with our own range mapping: the standard distributions differ between
// libraries, and a seed has to give the same library everywhere.
class DemoRandom {
public:
    using Words = std::span<const char* const>;

    explicit DemoRandom(quint64 seed)
        : m_state(seed)
    {}
    // Independent streams, so that for example the number of loans does not shift every title.
    static DemoRandom stream(quint64 seed, quint64 which)
    {
        DemoRandom mix(seed ^ (which * 0xd1b54a32d192ed03ull));
        return DemoRandom(mix.next());
    }

    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int((unsigned __int128)next() * unsigned(n) >> 64); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }
    const char* pick(Words words) { return words[std::size_t(below(int(words.size())))]; }

private:
    quint64 m_state;
};
