#pragma once

#include <functional>
#include <utility>

// Where tests put their own code in place of something that would wait for a person or
// leave the program: a message box, a file dialog, the desktop's opener. A seam holds
// the replacement, if any; its owner calls the replacement when there is one and does
// the real work otherwise.
template <typename Signature>
class Seam;

template <typename Result, typename... Args>
class Seam<Result(Args...)>
{
public:
    using Replacement = std::function<Result(Args...)>;

    // Puts a replacement in place until it is cleared; an empty one clears.
    void set(Replacement replacement) { m_replacement = std::move(replacement); }
    void clear() { m_replacement = nullptr; }
    bool isReplaced() const { return bool(m_replacement); }
    // Only while isReplaced().
    Result call(Args... args) const { return m_replacement(std::forward<Args>(args)...); }

    // Replaces for its own lifetime, then puts back whatever was there before, so that
    // scopes may nest.
    class Scope
    {
    public:
        Scope(Seam &seam, Replacement replacement)
            : m_seam(seam), m_previous(std::exchange(seam.m_replacement, std::move(replacement)))
        {
        }
        ~Scope() { m_seam.m_replacement = std::move(m_previous); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Seam &m_seam;
        Replacement m_previous;
    };

private:
    Replacement m_replacement;
};
