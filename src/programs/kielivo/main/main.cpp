/*
 * Starts Kielivo by passing its description and the command line to orvi::Main.
 */
#include "programs/kielivo/kielivo.h"

int main(int argc, char** argv)
{
    return orvi::Main(argc, argv, orvi::Kielivo());
}
