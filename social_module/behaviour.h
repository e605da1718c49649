// "Observer leur comportement": the scout's dance and the crowd of recruits leaving the hive.
#pragma once

void ObserveBehaviour();
