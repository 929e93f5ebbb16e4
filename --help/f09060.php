<?php
$x = 'india kilo hotel golf alpha';
$x .= 'alpha foxtrot echo alpha alpha alpha kilo alpha hotel alpha';
echo strlen($x);
