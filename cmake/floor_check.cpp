// The program that links one floor library whole, to show that the floor
// needs nothing from the floors above it; it is built, never run.
int main() { return 0; }
