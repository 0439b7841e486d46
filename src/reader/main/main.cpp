/*
 * Hands the command line and Käynnistä_oppikirja to Aja_koneella and returns its result.
 */
#include "framework/common/machine.h"
#include "reader/program/reader.h"

int main(int argc, char** argv)
{
    using namespace orvi;
    return Aja_koneella(argc, argv, Käynnistä_oppikirja);
}
