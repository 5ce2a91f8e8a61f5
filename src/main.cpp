/*
 * Hands the command line to runGame and returns its result.
 */
#include "shell/game.h"

int main(int argc, char *argv[])
{
    return shell::runGame(argc, argv);
}
