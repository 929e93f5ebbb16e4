<?php
$x = 'kilo golf delta juliet gamma gamma juliet juliet juliet kilo';
$x .= 'delta golf delta echo echo india golf echo beta golf lima hotel';
$x .= 'alpha echo foxtrot delta india';
$x .= 'juliet delta gamma hotel gamma india foxtrot golf kilo';
echo strlen($x);
