/*
 * Hands the command line and a Tarinvo object to Main.
 */
#include "programs/tarinvo/tarinvo.h"

int main(int argc, char** argv)
{
    return orvi::Main(argc, argv, orvi::Tarinvo());
}
