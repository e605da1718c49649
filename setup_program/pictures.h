// The pictures that depend on the display: the hive (ruche.map) and the dance chart (ronds.map).
#pragma once

void DrawHiveBody(int x, int y, int w);
void MakeHivePicture();
void MakeDanceChart();
