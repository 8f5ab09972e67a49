// The template port's link check: the engine's core with the stub port and nothing else. The
// program does nothing; that it links is the check (every backend point has a definition).
int main() {
    return 0;
}
