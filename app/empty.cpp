// Placeholder so the game library is never empty.
