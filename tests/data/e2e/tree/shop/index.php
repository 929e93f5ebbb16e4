<?php
// A clean page.
echo htmlspecialchars($_GET['q'] ?? '');
