<?php
for ($i = 0, $j = strlen($s) - 1; $i < $j; $i++, $j--) { $t = $s[$i]; }
for (;;) { break; }
for ($k = 1; ; $k **= 2) if ($k > 100) break 1;
