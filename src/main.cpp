/*
 * Hands the command line to zantoStarten and returns its result.
 */
#include "ui/mZantoStart.h"

int main(int argc, char* argv[]) {
    return zantoStarten(argc, argv);
}
