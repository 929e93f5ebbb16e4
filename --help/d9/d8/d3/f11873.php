<?php
$x = 'hotel foxtrot golf india beta';
$x .= 'hotel gamma golf delta juliet gamma echo golf india kilo gamma';
echo strlen($x);
