// Stands in for Varmcore.so where the dynamic loader looks before the program's own (a
// hwcaps subfolder of its run path): it needs the real library under another name, so the
// program runs as before, and its constructor (KonstruktorModule.cpp) leaves its trace.
