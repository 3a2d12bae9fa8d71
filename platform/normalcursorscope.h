#pragma once

// While an override cursor is set (the wait cursor of a long operation), shows the normal
// arrow for its own lifetime and then puts that cursor back. Anything that waits for the
// user, such as a message box, must not show the wait cursor. Does nothing when no
// override cursor is set.
class NormalCursorScope
{
public:
    NormalCursorScope();
    ~NormalCursorScope();
    NormalCursorScope(const NormalCursorScope &) = delete;
    NormalCursorScope &operator=(const NormalCursorScope &) = delete;

private:
    bool m_active;
};
