#pragma once

#include <sys/stat.h>

// Files made while it lives, by the test or a program it starts, get the very mode they ask
// for: what a program's own modes are is seen whatever the librarian's umask.
class OpenUmask {
public:
    OpenUmask()
        : m_previous(::umask(0))
    {}
    ~OpenUmask() { ::umask(m_previous); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t m_previous;
};
