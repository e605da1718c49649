// The four experiment modules on the forager's senses, each with its step menu.
#pragma once

void RunSmellModule();       // "Expériences sur l'odorat"
void RunSightModule();       // "Expériences sur la vue"
void RunSmellSightModule();  // "Expériences odorat/vision"
void RunAblationModule();    // "Ablation des antennes"
