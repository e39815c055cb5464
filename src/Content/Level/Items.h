#pragma once

/// Makes a template "Items/<category>/<name>" of every model in "assets/Models/Items".
void RegisterItems();
