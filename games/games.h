// Registers every game window with the chooser.
#pragma once

void registerGames();
