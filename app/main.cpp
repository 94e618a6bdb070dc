#include <cstdio>

int main() {
    std::puts("cragwight: nothing to run yet");
    return 0;
}
