<?php
$x = 'kilo hotel alpha';
$x .= 'kilo kilo beta juliet gamma kilo gamma golf';
$x .= 'gamma beta kilo';
echo strlen($x);
