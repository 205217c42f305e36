// Placeholder entry until the windows exist: builds the core and says so.
#include <cstdio>

int main()
{
    std::puts("Pelmor: the core is built; the windows come next.");
    return 0;
}
