#include "orvane_kids.hpp"

int main() { return orvane::host::runOrvaneKids(); }
