/*
 * Passes the command line to RunCardcode, whose result becomes the exit code.
 */
#include "ui/start_up.h"

int main(int argc, char* argv[])
{
    return cardcode::RunCardcode(argc, argv);
}
