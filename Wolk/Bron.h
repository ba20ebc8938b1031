#pragma once

// Where a read takes its documents from: the database's own choice (the server when it can be
// reached, else the local cache), the server only, or the local cache only.
enum class Bron { standaard, server, cache };
