// "Faire varier la distance": the ruler, the graph of dance tempo against distance, and its reading.
#pragma once

void VaryDistance();
