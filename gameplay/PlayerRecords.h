#pragma once
// Connects the play screen's level records (LevelRecords) to the current
// player and the game's best-score table: a finished level is marked in the
// player's profile and its move count offered to the table, which is saved;
// the player walks with the character chosen in the profile. Without a
// current player nothing is recorded.
void ConnectPlayerRecords();
