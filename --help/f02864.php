<?php
$x = 'hotel gamma india delta juliet india beta';
$x .= 'kilo hotel alpha golf juliet';
$x .= 'foxtrot foxtrot alpha echo foxtrot delta delta india juliet';
echo strlen($x);
