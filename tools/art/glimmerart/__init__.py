"""Glimmer's art: every picture of the game, drawn by code."""
