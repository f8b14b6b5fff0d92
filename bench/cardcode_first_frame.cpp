#include "first_frame.h"

#include "ui/start_up.h"

// cardcode's own start, ended on its first frame.
int main(int argc, char* argv[])
{
    return cardcode::RunCardcode(argc, argv, [](QWidget& window) { new TQuitAfterFirstFrame(window); });
}
