<?php
goto L3;
L1: echo 'b'; goto L4;
L2: echo 'a'; goto L1;
L3: $i = 0; goto L2;
L4:
if ($i < 2) { $i++; goto L2; }
