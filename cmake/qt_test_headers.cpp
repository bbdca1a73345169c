// The translation unit that the Qt tests' precompiled headers are built with.
