<?php for ($i = 0; $i < 100000; $i++) { $a[] = str_repeat('x', 100); } sleep(5); usleep(100);
