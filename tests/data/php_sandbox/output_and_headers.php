<?php echo str_repeat('out', 1000); print 'p'; header('X: y'); setcookie('a', 'b');
