// Carrier of the shared precompiled header of a test folder.
