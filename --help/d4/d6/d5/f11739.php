<?php
$x = 'alpha juliet delta beta hotel juliet india golf delta kilo alpha';
$x .= 'hotel golf foxtrot hotel foxtrot alpha';
$x .= 'golf hotel juliet';
$x .= 'alpha juliet gamma delta alpha delta';
echo strlen($x);
