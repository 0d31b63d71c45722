#pragma once

// Heap blocks the program holds now: every allocation made and not yet freed, whatever its
// size. A leak adds blocks for good; a container that grows moves to a larger block and a
// cache that fills up adds its blocks once.
long ZyweBloki();

// The bytes those blocks take as the allocator gave them, and the most they took since
// ZacznijSzczyt.
long long ZyweBajty();
long long SzczytBajtow();
void ZacznijSzczyt();
