// Placeholder until the table writer lands.
int main() { return 0; }
