/*
 * A growable array of trivially copyable values held in one malloc block. push_back and append
 * grow it by doubling; clear and truncate only move the size; shrink_to_fit and release give
 * memory back. It has no copy constructor and no move constructor, so its contents change hands
 * only through swap.
 */
#pragma once

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// An array of plain values that grows with realloc: on large blocks the C library moves
// pages instead of copying them, which matters when a list of a million rows is read.
template <typename T> class GrowBuffer {
    // realloc and memcpy move raw bytes without running constructors, which works only for
    // trivially copyable types.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    GrowBuffer() = default;
    ~GrowBuffer() { std::free(m_data); }
    GrowBuffer(const GrowBuffer&) = delete;
    GrowBuffer& operator=(const GrowBuffer&) = delete;

    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    const T* data() const { return m_data; }
    T* data() { return m_data; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    T& operator[](std::size_t i) { return m_data[i]; }

    void push_back(T value)
    {
        if (m_size == m_capacity)
            grow(m_size + 1);
        m_data[m_size++] = value;
    }
    // A count of 0 copies nothing, so values may then be null.
    void append(const T* values, std::size_t count)
    {
        if (m_size + count > m_capacity)
            grow(m_size + count);
        if (count)
            std::memcpy(m_data + m_size, values, count * sizeof(T));
        m_size += count;
    }
    void clear() { m_size = 0; }
    // This never grows the array: a larger size leaves the size as it is, and the block is kept.
    void truncate(std::size_t size) { m_size = size < m_size ? size : m_size; }
    void swap(GrowBuffer& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }
    void release()
    {
        std::free(m_data);
        m_data = nullptr;
        m_size = m_capacity = 0;
    }
    void shrink_to_fit()
    {
        if (m_size == m_capacity || m_size == 0)
            return;
        // If realloc fails, the old and larger block stays in use.
        if (T* data = static_cast<T*>(std::realloc(m_data, m_size * sizeof(T)))) {
            m_data = data;
            m_capacity = m_size;
        }
    }

private:
    void grow(std::size_t needed)
    {
        // Capacity starts at 1024 elements and doubles until the needed count fits. At capacity
        // 1024 with 1024 values, appending 3000 more needs 4024 and gives 4096. If realloc fails,
        // the old block and the size are untouched.
        std::size_t capacity = m_capacity ? m_capacity * 2 : 1024;
        while (capacity < needed)
            capacity *= 2;
        T* data = static_cast<T*>(std::realloc(m_data, capacity * sizeof(T)));
        if (!data)
            throw std::bad_alloc();
        m_data = data;
        m_capacity = capacity;
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
