/*
 * Hands the arguments and a Mettiset object to orvi::Main, whose result becomes the exit code.
 */
#include "programs/mettiset/mettiset.h"

int main(int argc, char** argv)
{
    return orvi::Main(argc, argv, orvi::Mettiset());
}
