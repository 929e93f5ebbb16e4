<?php
print 'x';
@$_GET['a'] or die('no');
exit;
isset($a) && print $a;
