/*
 * Passes the process's arguments to sw::Main and returns its exit code.
 */
#include "app/mMain.h"

int main(int argc, char** argv) { return sw::Main(argc, argv); }
