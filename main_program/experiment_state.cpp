// The one instance of the state shared by the experiments.
#include "experiment_state.h"

#include <string>

#include "cp437.h"

uint8_t AntennaeIntact = 0;
PString<2> AblationContext;
uint8_t TrainedNumber = 2;
PString<30> ContainerLine("Voici quatre boîtes "_cp);

void SetContainerWord(std::string_view word) {
  // Characters 1 to 13 ("Voici quatre ") stay; from the 14th on come the word's first eight.
  // A ninth character would fall past the line's end and is not shown.
  std::string line(ContainerLine.view().substr(0, 13));
  line.resize(13, ' ');
  line += word.substr(0, 8);
  line.resize(20, ' ');
  ContainerLine = line;
}
