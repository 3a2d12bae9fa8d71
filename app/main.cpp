#include <cstdio>

int main()
{
    std::puts("Lexicarium: the main window is not built yet; use the bwl tool.");
    return 0;
}
