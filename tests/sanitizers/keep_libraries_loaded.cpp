// Mesa's driver keeps a few blocks in its globals for good. Were it unloaded before the leak check, they would look
// lost, and by a module without a name, which no suppression can match. So in sanitized builds nothing is ever
// unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
