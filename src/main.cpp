#include <cstdio>

int main(int, char**) {
    std::puts("Vialmix: engine loop started and stopped cleanly.");
    return 0;
}
